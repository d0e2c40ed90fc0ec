// SPDX-License-Identifier: GPL-3.0-or-later
// What the layer asks of an X11 desktop alone. x11.cpp asks it through xcb
// where the toolkit has its xcb platform; without X11 (GRIDWISE_X11=OFF),
// no_x11.cpp answers as a desktop without these questions does.
#pragma once

#include <QMargins>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAbstractNativeEventFilter;
class QWidget;

// The frame the window manager will put around a window not yet shown, in
// the screen's pixels: none without a window manager, or with one that does
// not answer frame-extent requests. Nothing when the program is not on X11,
// where the platform window knows its frame itself.
std::optional<QMargins> X11FrameBeforeShowing(QWidget* window);

// Another program may destroy a window of ours (xdotool windowclose, a
// session's clean-up); the toolkit only sees it unmapped. While the watch
// lives, gone is called when the X server reports the window destroyed.
// Without X11 no program can, and gone is never called.
class OutsideDestroyWatch {
 public:
  OutsideDestroyWatch(const QWidget* window, std::function<void()> gone);
  ~OutsideDestroyWatch();
  OutsideDestroyWatch(const OutsideDestroyWatch&) = delete;
  OutsideDestroyWatch& operator=(const OutsideDestroyWatch&) = delete;

 private:
  std::unique_ptr<QAbstractNativeEventFilter> filter_;
};

// Another program may hide a modal box from the pupil: unmap it (xdotool
// windowunmap), iconify it, or raise the window it blocks over it where no
// window manager keeps a box above its window. The blocked window takes
// nothing then, and the pupil would be stuck. While the watch lives the box
// comes back, as the platform's modal boxes stay reachable: mapped again
// when the X server reports it unmapped while it is still shown, and raised
// and activated when the pupil presses a key or a button on another window
// of ours, activates or closes one, or one is restacked over the box. Each
// time it is brought back, `inView` is called, to put the box and the
// windows it blocks back in view where another program moved or shrank them.
// Without X11 no program can hide it, and the watch does nothing.
class HiddenBoxWatch {
 public:
  HiddenBoxWatch(QWidget* box, std::function<void()> inView);
  ~HiddenBoxWatch();
  HiddenBoxWatch(const HiddenBoxWatch&) = delete;
  HiddenBoxWatch& operator=(const HiddenBoxWatch&) = delete;

 private:
  std::unique_ptr<QAbstractNativeEventFilter> filter_;
};

// The depth of the screen the window goes on, when it is below leastDepth
// (a palette screen, which only an X server offers); nothing otherwise, and
// without X11.
std::optional<int> X11ScreenDepthBelow(int leastDepth);

// Points the compose table's lookup at C.UTF-8 when the locale the
// environment names has none (a mistyped LC_ALL), so that dead keys still
// compose (see x11.cpp). Without X11 (no xkbcommon), nothing.
void FallBackToUsableComposeTable();

// The accessibility bus's address the X screen announces (the root window's
// AT_SPI_BUS property), which the toolkit's screen-reader bridge also tries;
// "" where there is none, and without X11.
std::string X11AccessibilityBusAddress();
