// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes' toolkit side: the window a box belongs to when none is
// active. (What tests read of an open box is in test_seam.h.)
#pragma once

class QWidget;

// The main form's window, which a box opened while no window is active
// belongs to; the application object tells it (nullptr: none).
void SetMainWindowForBoxes(QWidget* window);

// The information box's icon looked up as a box looks it up (the desktop's
// icon theme, else the style's own) while the window given is idle after its
// first frame: the first lookup reads the theme's folders, which would
// otherwise delay the pupil's first answer. A form calls it at its first show.
void PrepareBoxIconAfterFirstFrame(QWidget* window);
