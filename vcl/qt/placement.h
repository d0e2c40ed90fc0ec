// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes on the screen: centred, never with its top-left corner
// off the available area, its frame counted as the window manager draws it.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner of a frame of this size: centred in the area, and at
// the area's own corner along a side where the frame is larger than it.
QPoint PlacedOnScreen(QSize frame, const QRect& available);

// The frame a window not yet shown will get, in its own (device-independent)
// pixels. Under X11 the window manager's answer; none when there is no
// window manager, or one that does not answer frame-extent requests.
QMargins FrameBeforeShowing(QWidget* window);

// Moves a window not yet shown so that its frame is placed by PlacedOnScreen
// on the available area of its screen.
void PlaceCentred(QWidget* window);
// The same with the frame FrameBeforeShowing gave.
void PlaceCentred(QWidget* window, const QMargins& frame);

// Puts a shown window that another program moved partly or wholly off its
// screen's available area, or shrank below its least size, back to that
// size and whole on the area, its frame counted: centred there, or moved
// by as little as that takes. Answers whether it had to.
bool BringWholeIntoView(QWidget* window, bool centred);

// Moves a window not yet shown back onto the available area of its screen,
// as it is first shown, when the toolkit's -geometry or -qwindowgeometry put
// it partly or wholly off it; frame: the frame it will get, as far as known.
void KeepOnScreenAsShown(QWidget* window, const QMargins& frame);
