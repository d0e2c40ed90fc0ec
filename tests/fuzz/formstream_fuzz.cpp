// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the stored form's stream reader: any input either reads or raises an
// EFormError at a byte inside the stream (or just past its end); nothing else.
// An input whose first byte is even is taken as a body and given a valid
// header, so the fuzzer gets past the checksum to the reader's structure;
// any other input (a stored form starts with 'G') is read as it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "positioned_errors.h"
#include "vcl/stored/formstream.h"

namespace {

constexpr std::string_view kFileName = "fuzz.formstream";

// Checks that every text handed out lies inside the stream.
class TInsideSink final : public FormStream::TSink {
 public:
  explicit TInsideSink(std::string_view stream) : FStream(stream) {}
  void Form(std::string_view name, std::string_view className, TFormPos /*pos*/) override {
    Inside(name);
    Inside(className);
  }
  void Control(FormStream::TClass /*cls*/, std::string_view name, TFormPos /*pos*/) override {
    Inside(name);
  }
  void Property(FormStream::TProperty /*property*/,
                const FormStream::TStoredValue& value) override {
    Inside(value.Text);
    for (const std::string_view text : value.Strings) Inside(text);
    for (const FormStream::TStoredSection& section : value.Sections) Inside(section.Text);
  }
  void ActiveControl(std::size_t /*index*/) override {}

 private:
  void Inside(std::string_view text) const {
    if (text.empty()) return;
    if (text.data() < FStream.data() || text.data() + text.size() > FStream.data() + FStream.size())
      FuzzFault("stream reader", FStream.size(), "a text outside the stream");
  }
  std::string_view FStream;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string stream =
      size > 0 && (data[0] & 1U) == 0 ? FormStream::Sealed(input.substr(1)) : std::string(input);
  TInsideSink sink(stream);
  ExpectOnlyPositionedErrors(
      "stream reader", size, [&] { FormStream::Read(stream, kFileName, sink); },
      [&](const EFormError& error) {
        if (error.StreamOffset() > stream.size())
          FuzzFault("stream reader", size, "position outside the stream: " + error.Message());
        return std::string(kFileName) + "(byte " + std::to_string(error.StreamOffset()) + "): ";
      });
  return 0;
}
