// SPDX-License-Identifier: GPL-3.0-or-later
// What the layer asks of an X11 desktop alone. x11.cpp asks it through xcb
// where the toolkit has its xcb platform; without X11 (GRIDWISE_X11=OFF),
// no_x11.cpp answers as a desktop without these questions does.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

// The frame the window manager will put around a window not yet shown, in
// the screen's pixels: none without a window manager, or with one that does
// not answer frame-extent requests. Nothing when the program is not on X11,
// where the platform window knows its frame itself.
std::optional<QMargins> X11FrameBeforeShowing(QWidget* window);
