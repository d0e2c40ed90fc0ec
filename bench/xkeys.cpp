// SPDX-License-Identifier: GPL-3.0-or-later
#include "xkeys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>

// Holds one display connection from constructor to destructor, with Tab's keycode looked up once,
// and turns each key into a queued press and release that a flush then sends.
struct XKeyboard::Connection {
  Display* display = nullptr;
  unsigned tab = 0;
};

XKeyboard::XKeyboard() : connection_(new Connection) {
  connection_->display = XOpenDisplay(nullptr);
  if (connection_->display == nullptr) {
    // The destructor does not run when the constructor throws, so each failure path frees what it
    // holds by itself.
    delete connection_;
    throw std::runtime_error("cannot open the display");
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (XTestQueryExtension(connection_->display, &event, &error, &major, &minor) == 0) {
    XCloseDisplay(connection_->display);
    delete connection_;
    throw std::runtime_error("the X server has no XTest");
  }
  connection_->tab = XKeysymToKeycode(connection_->display, XK_Tab);
}

XKeyboard::~XKeyboard() {
  XCloseDisplay(connection_->display);
  delete connection_;
}

void XKeyboard::Tab() {
  XTestFakeKeyEvent(connection_->display, connection_->tab, True, CurrentTime);
  XTestFakeKeyEvent(connection_->display, connection_->tab, False, CurrentTime);
  XFlush(connection_->display);
}

void XKeyboard::Type(const char* digits) {
  for (const char* digit = digits; *digit != '\0'; ++digit) {
    // XStringToKeysym wants a terminated string, and a digit's keysym name is the digit itself:
    // '7' is looked up as "7".
    const char name[2] = {*digit, '\0'};
    const unsigned code = XKeysymToKeycode(connection_->display, XStringToKeysym(name));
    XTestFakeKeyEvent(connection_->display, code, True, CurrentTime);
    XTestFakeKeyEvent(connection_->display, code, False, CurrentTime);
  }
  // Xlib buffers the events until here; the flush does not wait for the server to handle them.
  XFlush(connection_->display);
}
