// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes' toolkit side: the window a box belongs to when none is
// active. (What tests read of an open box is in test_seam.h.)
#pragma once

class QWidget;

// The main form's window, which a box opened while no window is active
// belongs to; the application object tells it (nullptr: none).
void SetMainWindowForBoxes(QWidget* window);

// The information box's icon looked up as a box looks it up (the desktop's
// icon theme, else the style's own) on the next turn of the event loop after
// the pupil's first edit, and again after the icon theme changes. An exit
// event opens no box for an empty box, so every answer's box comes after an
// edit; the first lookup reads the theme's folders, which would otherwise
// delay the pupil's first answer. A window opened and closed unused looks
// nothing up. The edit boxes call it at each edit.
void PrepareBoxIconForAnAnswer();
