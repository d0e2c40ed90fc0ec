// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a window before it is shown, its frame counted as the window
// manager will draw it (under X11 asked for beforehand: see x11.cpp), so the
// window can be mapped where it belongs instead of jumping there after.
#include "vcl/qt/placement.h"

#include <QEvent>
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

// A frame's start along one side, moved into the area (to the area's own
// start where the frame is larger than it).
int Along(int start, int length, int areaStart, int areaLength) {
  if (length >= areaLength) return areaStart;
  return std::clamp(start, areaStart, areaStart + areaLength - length);
}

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

namespace {

// The toolkit moves the first window it shows where -geometry or
// -qwindowgeometry says, after the window was placed and before it is
// mapped, and keeps a position off the screen there (a negative one it
// ignores). As the window is shown, it comes back onto the available area,
// moved by as little as that takes, its frame counted.
class OnScreenAsShown : public QObject {
 public:
  OnScreenAsShown(QWidget* window, const QMargins& frame)
      : QObject(window), window_(window), frame_(frame) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    if (const QScreen* screen = window_->screen(); screen != nullptr) {
      // Where the toolkit put the platform window: the widget does not know yet.
      QWindow* handle = window_->windowHandle();
      const QMargins& frame = frame_;
      const QRect placed = handle->geometry().marginsAdded(frame);
      const QRect area = screen->availableGeometry();
      const QPoint corner(Along(placed.left(), placed.width(), area.left(), area.width()),
                          Along(placed.top(), placed.height(), area.top(), area.height()));
      if (corner != placed.topLeft())
        handle->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), handle->size()));
    }
    // The first showing only: later the pupil's window manager moves it. The
    // filter steps aside rather than deleting itself (it goes with the
    // window): a deferred delete is not delivered inside a message box's
    // loop, and in a browser that loop yields to the page only when no
    // posted event waits, so the page would freeze.
    watched->removeEventFilter(this);
    return false;
  }

 private:
  QWidget* window_;
  QMargins frame_;
};

}  // namespace

bool BringWholeIntoView(QWidget* window, bool centred) {
  const QScreen* screen = window->screen();
  if (screen == nullptr || !window->isVisible()) return false;
  const QRect client = window->geometry();
  const QRect framed = window->frameGeometry();
  const QMargins frame(client.left() - framed.left(), client.top() - framed.top(),
                       framed.right() - client.right(), framed.bottom() - client.bottom());
  const QSize size = client.size().expandedTo(window->minimumSize());
  const QRect area = screen->availableGeometry();
  const QRect whole(framed.topLeft(), size.grownBy(frame));
  const QPoint inArea(Along(whole.left(), whole.width(), area.left(), area.width()),
                      Along(whole.top(), whole.height(), area.top(), area.height()));
  // One larger than the area is as far in view as it goes at the area's corner.
  if (size == client.size() && inArea == whole.topLeft()) return false;
  const QPoint corner = centred ? PlacedOnScreen(whole.size(), area) : inArea;
  window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size));
  return true;
}

void KeepOnScreenAsShown(QWidget* window, const QMargins& frame) {
  window->winId();
  window->windowHandle()->installEventFilter(new OnScreenAsShown(window, frame));
}
