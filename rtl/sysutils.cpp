// SPDX-License-Identifier: GPL-3.0-or-later
// Integer/text conversions and the message formatter of the run-time library.
// StrToInt sits on the answer check's hot path, so reading never allocates.
#include "rtl/sysutils.h"

#include <cstddef>
#include <cstdint>

#include "rtl/resstr.h"

namespace {

// Reads integers from text, writes them back and fills %s patterns. TryStrToInt skips leading
// spaces and hands the rest to the hexadecimal or decimal reader, which sets the value only on
// success. StrToInt turns a failure into an EConvertError, its message built by Format.
constexpr std::uint64_t kMaxPositive = 2147483647U;
// One more than kMaxPositive, so "-2147483648" is read while "2147483648" is refused.
constexpr std::uint64_t kMaxNegative = 2147483648U;
constexpr int kMaxHexDigits = 8;

// -1 for anything that is not a hexadecimal digit; bytes above 127 included.
int HexDigitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

bool IsHexPrefixStart(char ch) { return ch == '$' || ch == 'x' || ch == 'X'; }

bool ReadHex(std::string_view digits, int& value) {
  if (digits.empty()) return false;
  std::uint32_t bits = 0;
  int significant = 0;
  for (const char ch : digits) {
    const int digit = HexDigitValue(ch);
    if (digit < 0) return false;
    // "$0000000012" therefore passes the eight-digit limit and gives 18.
    if (significant == 0 && digit == 0) continue;  // leading zeros do not count
    if (++significant > kMaxHexDigits) return false;
    // Eight digits fill all 32 bits, so "$FFFFFFFF" ends up as -1.
    bits = bits << 4U | static_cast<std::uint32_t>(digit);
  }
  // The 32 bits are a two's complement value; C++20 defines this conversion.
  value = static_cast<int>(bits);
  return true;
}

// A sign is accepted here only, so "-$1F" arrives here and fails at the '$'.
bool ReadDecimal(std::string_view text, int& value) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  const std::uint64_t limit = negative ? kMaxNegative : kMaxPositive;
  std::uint64_t magnitude = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return false;
    magnitude = magnitude * 10U + static_cast<std::uint64_t>(ch - '0');
    if (magnitude > limit) return false;  // stop before the sum can grow further
  }
  // Negated in 64 bits, because 2147483648 does not fit an int before the sign is applied.
  value = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude))
                   : static_cast<int>(magnitude);
  return true;
}

}  // namespace

// Trailing spaces are not skipped: "  7" reads as 7, "7 " is refused.
bool TryStrToInt(std::string_view text, int& value) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  const std::string_view rest = text.substr(start);
  if (rest.empty()) return false;
  if (IsHexPrefixStart(rest.front())) return ReadHex(rest.substr(1), value);
  if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    return ReadHex(rest.substr(2), value);
  }
  return ReadDecimal(rest, value);
}

int StrToInt(std::string_view text) {
  int value = 0;
  if (!TryStrToInt(text, value)) {
    throw EConvertError(Format(LoadResString(SInvalidInteger), {text}));
  }
  return value;
}

std::string IntToStr(int value) { return std::to_string(value); }

// Each %s takes the next argument and %% gives a percent sign. Surplus arguments are ignored; a
// missing one throws, as does any other directive.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string result;
  std::size_t reserve = pattern.size();
  for (const std::string_view arg : args) reserve += arg.size();
  result.reserve(reserve);

  const auto* next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    if (ch != '%') {
      result += ch;
      continue;
    }
    // A '%' at the very end yields '\0' here and so reaches the throw.
    const char directive = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (directive == '%') {
      result += '%';
    } else if (directive == 's' && next != args.end()) {
      result += *next++;
    } else {
      throw EConvertError("Format '" + std::string(pattern) +
                          "' invalid or incompatible with argument");
    }
    // Steps over the directive's letter, which would otherwise be copied as text.
    ++i;
  }
  return result;
}
