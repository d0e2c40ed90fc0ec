// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 questions answered for a build without X11: the program never runs
// on an X server, so none of them arises.
#include "vcl/qt/x11.h"

#include <QAbstractNativeEventFilter>

std::optional<QMargins> X11FrameBeforeShowing(QWidget* /*window*/) { return std::nullopt; }

OutsideDestroyWatch::OutsideDestroyWatch(const QWidget* /*window*/,
                                         std::function<void()> /*gone*/) {}
OutsideDestroyWatch::~OutsideDestroyWatch() = default;

HiddenBoxWatch::HiddenBoxWatch(QWidget* /*box*/, std::function<void()> /*inView*/) {}
HiddenBoxWatch::~HiddenBoxWatch() = default;

std::optional<int> X11ScreenDepthBelow(int /*leastDepth*/) { return std::nullopt; }

void FallBackToUsableComposeTable() {}

std::string X11AccessibilityBusAddress() { return {}; }
