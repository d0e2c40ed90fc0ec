// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's X11-only code, through xcb and xkbcommon: built where the
// toolkit has its xcb platform (GRIDWISE_X11). Under X11 the window manager
// adds a frame only once the window is mapped; asked beforehand, one that
// supports it announces the frame's extents on the unmapped window.
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "vcl/qt/environment.h"
#include "vcl/qt/x11.h"

namespace {

// How long a window manager that says it answers frame-extent requests gets
// to answer; past it the window is placed as if it had no frame, off centre
// and, on a small screen, with its frame's corner off the screen. A busy one
// (an old computer, a loaded one, one still starting with the session)
// answers in seconds rather than milliseconds. Only a window manager that
// claims the request and never answers costs the whole wait.
constexpr std::chrono::milliseconds kFrameAnswerWait{5000};
constexpr std::chrono::milliseconds kFramePoll{2};
constexpr std::chrono::milliseconds kFrameAskAgain{250};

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
  const auto ask = [&] {
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
  };

  // Asked again now and then: a window manager still starting (the program
  // started with the session) drops a request that comes before it is ready.
  const auto start = std::chrono::steady_clock::now();
  auto nextAsk = start;
  do {
    if (std::chrono::steady_clock::now() >= nextAsk) {
      ask();
      nextAsk += kFrameAskAgain;
    }
    const std::vector<std::uint32_t> values =
        Cardinals(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (values.size() == 4)  // left, right, top, bottom
      return {static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
              static_cast<int>(values[3])};
    std::this_thread::sleep_for(kFramePoll);
  } while (std::chrono::steady_clock::now() < start + kFrameAnswerWait);
  return {};
}

// A destroy notice from the server itself (a sent one is no proof) for the window.
class DestroyedFilter : public QAbstractNativeEventFilter {
 public:
  DestroyedFilter(const QWidget* window, std::function<void()> gone)
      : window_(window), gone_(std::move(gone)) {}
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (event->response_type != XCB_DESTROY_NOTIFY) return false;  // a sent one is no proof
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (window_->internalWinId() != 0 && destroyed->window == window_->internalWinId()) gone_();
    return false;
  }

 private:
  const QWidget* window_;
  std::function<void()> gone_;
};

// What another program's hiding of a box looks like from here, and what the
// pupil does when the box cannot be seen (see HiddenBoxWatch).
class HiddenBoxFilter : public QAbstractNativeEventFilter {
 public:
  HiddenBoxFilter(QWidget* box, std::function<void()> inView)
      : box_(box), inView_(std::move(inView)) {}
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    if (eventType != "xcb_generic_event_t" || box_ == nullptr || !box_->isVisible()) return false;
    const xcb_window_t box = box_->internalWinId();
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const bool sent = (event->response_type & 0x80) != 0;
    switch (event->response_type & 0x7f) {
      case XCB_UNMAP_NOTIFY:  // unmapped, or iconified by the window manager
        if (!sent && static_cast<const xcb_unmap_notify_event_t*>(message)->window == box)
          BringBack();
        break;
      case XCB_CONFIGURE_NOTIFY: {  // another of our windows restacked, perhaps over the box
        const auto* configured = static_cast<const xcb_configure_notify_event_t*>(message);
        if (configured->window == box || configured->event != configured->window) break;
        // A window manager tells of a move of its frame by a notice of its own.
        if (sent)
          PutInView();
        else
          BringBack();
        break;
      }
      case XCB_KEY_PRESS:
      case XCB_BUTTON_PRESS:  // the pupil at a window the box blocks
        if (static_cast<const xcb_key_press_event_t*>(message)->event != box) BringBack();
        break;
      case XCB_FOCUS_IN: {
        const auto* focused = static_cast<const xcb_focus_in_event_t*>(message);
        if (focused->event != box && focused->detail != XCB_NOTIFY_DETAIL_POINTER) BringBack();
        break;
      }
      case XCB_CLIENT_MESSAGE:  // a close asked of a blocked window
        if (static_cast<const xcb_client_message_event_t*>(message)->window != box) BringBack();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // Mapped (a map of a mapped window does nothing) and on top, then
  // activated once the toolkit has taken in the events before this one.
  void BringBack() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t box = box_->internalWinId();
    xcb_map_window(connection, box);
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection, box, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(connection);
    if (!activating_) {
      activating_ = true;
      QTimer::singleShot(0, box_, [this] {
        activating_ = false;
        if (box_ == nullptr || !box_->isVisible()) return;
        inView_();
        box_->activateWindow();
      });
    }
  }

  // Only the windows put back in view, once the toolkit has taken in the
  // events before this one.
  void PutInView() {
    if (activating_ || puttingInView_) return;
    puttingInView_ = true;
    QTimer::singleShot(0, box_, [this] {
      puttingInView_ = false;
      if (box_ != nullptr && box_->isVisible()) inView_();
    });
  }

  QPointer<QWidget> box_;
  std::function<void()> inView_;
  bool activating_ = false;
  bool puttingInView_ = false;
};

}  // namespace

OutsideDestroyWatch::OutsideDestroyWatch(const QWidget* window, std::function<void()> gone)
    : filter_(std::make_unique<DestroyedFilter>(window, std::move(gone))) {
  QCoreApplication::instance()->installNativeEventFilter(filter_.get());
}

OutsideDestroyWatch::~OutsideDestroyWatch() {
  QCoreApplication::instance()->removeNativeEventFilter(filter_.get());
}

HiddenBoxWatch::HiddenBoxWatch(QWidget* box, std::function<void()> inView)
    : filter_(std::make_unique<HiddenBoxFilter>(box, std::move(inView))) {
  QCoreApplication::instance()->installNativeEventFilter(filter_.get());
}

HiddenBoxWatch::~HiddenBoxWatch() {
  QCoreApplication::instance()->removeNativeEventFilter(filter_.get());
}

std::optional<QMargins> X11FrameBeforeShowing(QWidget* window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return std::nullopt;
  return FrameExtentsFromWindowManager(x11->connection(),
                                       static_cast<xcb_window_t>(window->winId()));
}

std::optional<int> X11ScreenDepthBelow(int leastDepth) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || screen->depth() >= leastDepth) return std::nullopt;
  return screen->depth();
}

// Dead keys compose by the table of the locale the environment names. When
// that locale exists neither on the system nor in the compose tables (a
// mistyped LC_ALL), there is no table and dead keys stop working: the
// variable the table is looked up by then names C.UTF-8, whose table serves
// every language. Messages keep following the language asked for: the
// translations were chosen before this runs.
void FallBackToUsableComposeTable() {
  if (locale_t system = newlocale(LC_CTYPE_MASK, "", nullptr); system != nullptr) {
    freelocale(system);
    return;  // a locale the system has: its compose table is there too
  }
  const char* variable = nullptr;
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (!EnvironmentVariable(name).empty()) {
      variable = name;
      break;
    }
  if (variable == nullptr) return;
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (context == nullptr) return;
  xkb_context_set_log_level(context, XKB_LOG_LEVEL_CRITICAL);  // a miss is expected here
  xkb_compose_table* table = xkb_compose_table_new_from_locale(
      context, EnvironmentVariable(variable).c_str(), XKB_COMPOSE_COMPILE_NO_FLAGS);
  if (table == nullptr) setenv(variable, "C.UTF-8", 1);  // NOLINT(concurrency-mt-unsafe)
  xkb_compose_table_unref(table);
  xkb_context_unref(context);
}

std::string X11AccessibilityBusAddress() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return {};
  xcb_connection_t* connection = x11->connection();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_atom_t property = Atom(connection, "AT_SPI_BUS");
  if (screen == nullptr || property == XCB_ATOM_NONE) return {};
  const ReplyPtr<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, screen->root, property, XCB_ATOM_STRING, 0, 1024),
          nullptr),
      &std::free);
  if (reply == nullptr || reply->format != 8 || reply->type != XCB_ATOM_STRING) return {};
  const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return {text, static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}
