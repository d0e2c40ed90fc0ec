// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the form description reader: any input either parses or raises an
// EFormError positioned inside the text (or just past its end); nothing else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "positioned_errors.h"
#include "vcl/stored/formreader.h"

namespace {

constexpr std::string_view kFileName = "fuzz.form";

// The byte length of every line, split at '\n' only, as the reader counts.
std::vector<std::size_t> LineLengths(std::string_view text) {
  std::vector<std::size_t> lengths;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos;
       end = text.find('\n', start)) {
    lengths.push_back(end - start);
    start = end + 1;
  }
  lengths.push_back(text.size() - start);
  return lengths;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ExpectOnlyPositionedErrors(
      "form reader", size, [&] { (void)ParseFormDescription(text, kFileName); },
      [&](const EFormError& error) {
        const TFormPos pos = error.Pos();
        const std::vector<std::size_t> lines = LineLengths(text);
        if (pos.Line < 1 || static_cast<std::size_t>(pos.Line) > lines.size() || pos.Column < 1 ||
            static_cast<std::size_t>(pos.Column) > lines[pos.Line - 1] + 1)
          FuzzFault("form reader", size, "position outside the text: " + error.Message());
        return std::string(kFileName) + "(" + std::to_string(pos.Line) + ":" +
               std::to_string(pos.Column) + "): ";
      });
  return 0;
}
