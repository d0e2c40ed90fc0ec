// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes StrToInt against a reading of the conversion rules of its own:
// result and error must agree on every input.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "rtl/sysutils.h"

namespace {

// Leading spaces, then a signed decimal number or an unsigned hexadecimal
// one behind $, x, X, 0x or 0X; nothing may follow. Written with
// std::from_chars so that it shares no code with the run-time library.
std::optional<std::int32_t> Expected(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text.remove_prefix(first);

  std::string_view hex;
  bool isHex = false;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    hex = text.substr(2);
    isHex = true;
  } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    hex = text.substr(1);
    isHex = true;
  }
  if (isHex) {
    // from_chars would take a sign for a signed type only; an unsigned one
    // makes "$-1" a failure, as it must be.
    std::uint64_t bits = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    // At most 8 significant digits is the same as fitting in 32 bits.
    if (error != std::errc{} || end != hex.data() + hex.size() || bits > 0xFFFFFFFFU)
      return std::nullopt;
    return static_cast<std::int32_t>(bits >= 0x80000000U
                                         ? static_cast<std::int64_t>(bits) - 0x100000000
                                         : static_cast<std::int64_t>(bits));
  }

  bool negative = false;
  if (text.starts_with('+') || text.starts_with('-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A second sign would be taken by from_chars on a signed type; insist on a digit.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, 10);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (magnitude > (negative ? 2147483648U : 2147483647U)) return std::nullopt;
  const auto value = static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(negative ? -value : value);
}

[[noreturn]] void Disagree(const std::string& text, const std::string& what) {
  std::fprintf(stderr, "StrToInt disagrees on %zu bytes: %s\n", text.size(), what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = Expected(text);
  try {
    const int value = StrToInt(text);
    if (!expected) Disagree(text, "read " + std::to_string(value) + ", expected an error");
    if (value != *expected)
      Disagree(text, "read " + std::to_string(value) + ", expected " + std::to_string(*expected));
  } catch (const EConvertError& error) {
    if (expected) Disagree(text, "raised, expected " + std::to_string(*expected));
    if (error.Message() != "'" + text + "' is not a valid integer value")
      Disagree(text, "message '" + error.Message() + "'");
  }
  int tried = 0;
  if (TryStrToInt(text, tried) != expected.has_value() || (expected && tried != *expected))
    Disagree(text, "TryStrToInt answers otherwise than StrToInt");
  return 0;
}
