// SPDX-License-Identifier: GPL-3.0-or-later
// What the window manager's title bar needs of a window to show its caption.
#pragma once

#include <QMargins>
#include <QString>

// The client width at which the window manager's title bar shows caption
// whole, given the frame it will draw; 0 when the frame has no title bar
// (no window manager).
int CaptionClientWidth(const QString& caption, const QMargins& frame);
