// SPDX-License-Identifier: GPL-3.0-or-later
// The drill mode table and the answer rule applied to a box's name and Tag.
#include "drill/drillmodes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "rtl/sysutils.h"

namespace {

// Column 0, rows 1 to 9, in the order the subtraction rule tests them.
constexpr std::array<std::string_view, 9> kColumnZeroNames{
    "edt01", "edt02", "edt03", "edt04", "edt05", "edt06", "edt07", "edt08", "edt09"};

[[noreturn]] void RaiseUnknownMode(TDrillMode mode) {
  throw std::invalid_argument("no drill mode with code " + std::to_string(mode));
}

// The decimal text of a Tag, kept on the stack: "-2147483648" fits.
class TTagText {
 public:
  explicit TTagText(int tag) {
    const auto [end, error] = std::to_chars(buffer_.data(), buffer_.data() + buffer_.size(), tag);
    (void)error;  // cannot fail: the buffer holds any int
    size_ = static_cast<std::size_t>(end - buffer_.data());
  }

  [[nodiscard]] std::string_view Text() const { return {buffer_.data(), size_}; }

  // The n-th character as a text of its own; past the end, the empty text,
  // which the conversion refuses.
  [[nodiscard]] std::string_view Character(std::size_t index) const {
    return Text().substr(std::min(index, size_), 1);
  }

 private:
  std::array<char, 12> buffer_{};
  std::size_t size_ = 0;
};

int FirstDigit(const TTagText& tag) { return StrToInt(tag.Character(0)); }
int SecondDigit(const TTagText& tag) { return StrToInt(tag.Character(1)); }

}  // namespace

const TModeInfo& ModeInfo(TDrillMode mode) {
  if (mode >= kModes.size()) RaiseUnknownMode(mode);
  return kModes[mode];
}

std::optional<TDrillMode> ModeForItemIndex(int index) {
  for (const TModeInfo& info : kModes) {
    if (info.ItemIndex == index) return info.Mode;
  }
  return std::nullopt;
}

int ExpectedAnswer(TDrillMode mode, const TAnswerBox& box) {
  const TTagText tag(box.Tag);
  switch (mode) {
    case dmMultiplication: {
      if (tag.Text().find('0') != std::string_view::npos) return 0;
      const int first = FirstDigit(tag);
      return first * SecondDigit(tag);
    }
    case dmAddition: {
      if (box.Name == "edt00") return 0;
      const int first = FirstDigit(tag);
      return first + SecondDigit(tag);
    }
    case dmSubtraction: {
      if (box.Name == "edt00") return 0;
      // Column 0 carries 10 x row, so the Tag rule would give +row here.
      for (const std::string_view name : kColumnZeroNames) {
        if (box.Name == name) return -(name.back() - '0');
      }
      const int first = FirstDigit(tag);
      return first - SecondDigit(tag);
    }
  }
  RaiseUnknownMode(mode);
}

TBoxOperands BoxOperands(const TAnswerBox& box) {
  for (const std::string_view name : kColumnZeroNames)
    if (box.Name == name) return {0, name.back() - '0'};
  return {box.Tag / 10, box.Tag % 10};
}

std::string SpokenFact(TDrillMode mode, const TBoxOperands& operands) {
  const TModeInfo& info = ModeInfo(mode);
  std::string column = IntToStr(operands.Column);
  if (!info.SpokenColumns.empty() && operands.Column >= 0 && operands.Column <= 9) {
    // The column's word of the ten; a list of another length says numbers.
    const std::string columns = LoadResString(kDrillModesContext, info.SpokenColumns);
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < columns.size();) {
      const std::size_t end = std::min(columns.find(' ', start), columns.size());
      if (end > start) words.emplace_back(columns.data() + start, end - start);
      start = end + 1;
    }
    if (words.size() == 10) column = words[static_cast<std::size_t>(operands.Column)];
  }
  return Format(LoadResString(kDrillModesContext, info.Spoken), {column, IntToStr(operands.Row)});
}

bool CheckAnswer(TDrillMode mode, const TAnswerBox& box, std::string_view text) {
  // The text is read before anything else, so a non-number is refused in any mode.
  const int answer = StrToInt(text);
  return answer == ExpectedAnswer(mode, box);
}
