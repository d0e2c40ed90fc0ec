// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a window before it is shown. Under X11 the window manager adds a
// frame only once the window is mapped; asked beforehand, one that supports
// it announces the frame's extents on the unmapped window, so the window
// can be mapped where it belongs instead of jumping there after.
#include "vcl/qt/placement.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

QPoint PlacedOnScreen(QSize frame, const QRect& available) {
  return {available.left() + std::max(0, (available.width() - frame.width()) / 2),
          available.top() + std::max(0, (available.height() - frame.height()) / 2)};
}

namespace {

// How long a window manager that says it answers frame-extent requests gets
// to answer; past it the window is placed as if it had no frame.
constexpr std::chrono::milliseconds kFrameAnswerWait{1000};
constexpr std::chrono::milliseconds kFramePoll{2};

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const ReplyPtr<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
          nullptr),
      &std::free);
  if (reply == nullptr) return XCB_ATOM_NONE;
  return reply->atom;
}

// The 32-bit values of a window's property; empty when it has none.
std::vector<std::uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property, xcb_atom_t type, std::uint32_t count) {
  const ReplyPtr<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, window, property, type, 0, count), nullptr),
      &std::free);
  if (reply == nullptr || reply->format != 32 || reply->type != type) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// The frame's extents in the screen's pixels, as the window manager gives them.
QMargins FrameExtentsFromWindowManager(xcb_connection_t* connection, xcb_window_t window) {
  const ReplyPtr<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
  if (tree == nullptr) return {};
  const xcb_window_t root = tree->root;
  const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (supported == XCB_ATOM_NONE || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE) return {};
  const std::vector<std::uint32_t> features =
      Cardinals(connection, root, supported, XCB_ATOM_ATOM, 4096);
  if (std::find(features.begin(), features.end(), request) == features.end()) return {};

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);

  const auto deadline = std::chrono::steady_clock::now() + kFrameAnswerWait;
  do {
    const std::vector<std::uint32_t> values =
        Cardinals(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (values.size() == 4)  // left, right, top, bottom
      return {static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
              static_cast<int>(values[3])};
    std::this_thread::sleep_for(kFramePoll);
  } while (std::chrono::steady_clock::now() < deadline);
  return {};
}

int ToLogical(int pixels, qreal ratio) {
  return static_cast<int>(std::ceil(static_cast<double>(pixels) / ratio));
}

}  // namespace

QMargins FrameBeforeShowing(QWidget* window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // Elsewhere the platform window knows the frame it will have.
  if (x11 == nullptr || x11->connection() == nullptr)
    return window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
  const QMargins device =
      FrameExtentsFromWindowManager(x11->connection(), static_cast<xcb_window_t>(window->winId()));
  const qreal ratio = window->devicePixelRatioF();
  return {ToLogical(device.left(), ratio), ToLogical(device.top(), ratio),
          ToLogical(device.right(), ratio), ToLogical(device.bottom(), ratio)};
}

void PlaceCentred(QWidget* window) {
  window->winId();  // the platform window the frame is asked for
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  const QMargins frame = FrameBeforeShowing(window);
  const QPoint frameCorner =
      PlacedOnScreen(window->size().grownBy(frame), screen->availableGeometry());
  // The client area is placed; the window manager puts the frame around it.
  window->setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), window->size()));
}
