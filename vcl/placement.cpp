// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a window before it is shown, its frame counted as the window
// manager will draw it (under X11 asked for beforehand: see x11.cpp), so the
// window can be mapped where it belongs instead of jumping there after.
#include "vcl/qt/placement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>

#include "vcl/qt/x11.h"

QPoint PlacedOnScreen(QSize frame, const QRect& available) {
  return {available.left() + std::max(0, (available.width() - frame.width()) / 2),
          available.top() + std::max(0, (available.height() - frame.height()) / 2)};
}

namespace {

int ToLogical(int pixels, qreal ratio) {
  return static_cast<int>(std::ceil(static_cast<double>(pixels) / ratio));
}

}  // namespace

QMargins FrameBeforeShowing(QWidget* window) {
  const std::optional<QMargins> x11 = X11FrameBeforeShowing(window);
  // Elsewhere the platform window knows the frame it will have.
  if (!x11)
    return window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
  const QMargins device = *x11;
  const qreal ratio = window->devicePixelRatioF();
  return {ToLogical(device.left(), ratio), ToLogical(device.top(), ratio),
          ToLogical(device.right(), ratio), ToLogical(device.bottom(), ratio)};
}

void PlaceCentred(QWidget* window) {
  window->winId();  // the platform window the frame is asked for
  PlaceCentred(window, FrameBeforeShowing(window));
}

void PlaceCentred(QWidget* window, const QMargins& frame) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  const QPoint frameCorner =
      PlacedOnScreen(window->size().grownBy(frame), screen->availableGeometry());
  // The client area is placed; the window manager puts the frame around it.
  window->setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), window->size()));
}
