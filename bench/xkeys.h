// SPDX-License-Identifier: GPL-3.0-or-later
// Keys pressed through the X server (XTest), as a keyboard sends them; kept
// apart from the toolkit's headers, which Xlib's macros break (xkeys.cpp).
#pragma once

class XKeyboard {
 public:
  XKeyboard();  // on $DISPLAY; throws when it has no XTest
  ~XKeyboard();
  XKeyboard(const XKeyboard&) = delete;
  XKeyboard& operator=(const XKeyboard&) = delete;

  void Tab();                     // pressed and released, sent at once
  void Type(const char* digits);  // each digit pressed and released, sent at once

 private:
  struct Connection;
  Connection* connection_;
};
