// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes' toolkit side: the window a box belongs to when none is
// active. (What tests read of an open box is in test_seam.h.)
#pragma once

class QWidget;

// The main form's window, which a box opened while no window is active
// belongs to; the application object tells it (nullptr: none).
void SetMainWindowForBoxes(QWidget* window);
