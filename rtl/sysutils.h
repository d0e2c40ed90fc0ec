// SPDX-License-Identifier: GPL-3.0-or-later
// The run-time library's exceptions and integer/text conversions.
// Text is std::string holding UTF-8; the conversions only look at ASCII.
//
// Names in rtl/: the platform's run-time names where they stand in for them
// (Exception, EConvertError, StrToInt, Random); T types otherwise, PascalCase
// functions and methods, private members with a trailing underscore.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
  // The whole message; what() stops at an embedded NUL, this does not.
  [[nodiscard]] std::string Message() const { return message_; }

 private:
  std::string message_;
};

// Raised when text does not read as the value asked for.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Reads a 32-bit signed integer: leading spaces, then an optionally signed
// decimal number or an unsigned hexadecimal one ($, x, X, 0x, 0X prefixes,
// at most 8 significant digits, read as a signed 32-bit value). Anything
// else, trailing blanks included, raises EConvertError naming the whole text.
int StrToInt(std::string_view text);

// Like StrToInt, but answers false instead of raising.
bool TryStrToInt(std::string_view text, int& value);

std::string IntToStr(int value);

// Replaces each %s of the pattern, in turn, by the next argument.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);
