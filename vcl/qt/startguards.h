// SPDX-License-Identifier: GPL-3.0-or-later
// The guards that refuse, with one clear line, a desktop the window cannot
// live on (startguards.cpp). Each ends the process with kCannotStart.
#pragma once

#include "vcl/qt/commandline.h"

class TForm;

// Before the toolkit starts: a scale variable that is no scale, or one that
// would make the window larger than a screen holds.
void RefuseScaleVariablesThatAreNoScale();

// Around the toolkit's start: its messages are held back, and a fatal one
// (no window system reachable) is answered with one line that says what is
// missing, for the command line the start was given.
void HoldToolkitMessages(const CommandLine& line);
void ReleaseMessages();

// Once the toolkit has started: a window system without a screen, and a
// screen of too few colours.
void RefuseNoScreen();
void RefuseShallowScreen();

// Before the toolkit starts, each soft limit raised to its hard one: too
// few files for the toolkit's start and a message box, or too little
// address space for the toolkit's threads and the window's painting (the
// toolkit would abort or wait for ever).
void RefuseLimitsTooLowToStart();

// Once the toolkit holds its connections open: too few files left to open
// for a message box.
void RefuseTooFewFiles();

// The window as the scale makes it, before it is shown.
void RefuseWindowThatCannotBeDrawn(const TForm& form);
