// SPDX-License-Identifier: GPL-3.0-or-later
// The front that takes assistive clients' requests for the controls before
// the toolkit's accessibility bridge does (see vcl/atspifront.cpp).
#pragma once

// Called once the toolkit has started: from when screen readers are on, a
// focus request, text write or action an assistive client sends to a
// control is answered "not done" when it is refused now (a message box is
// open), and "done" before it runs when it needs a focus move first, so a
// message box that move opens comes after the answer. The mode box gets a
// selection of its items, through which a client chooses a mode as the
// pupil does from the list. Without AT-SPI (on Windows, in a browser),
// nothing.
void FrontAssistiveClients();
