// SPDX-License-Identifier: GPL-3.0-or-later
// The stored form's binary stream: its checksum and its reader, which trusts
// nothing and names the byte where a damaged stream goes wrong.
#include "vcl/stored/formstream.h"

#include <algorithm>
#include <cstdint>
#include <string>

// Turns a sealed byte stream into calls on a sink, and supplies the name comparison and error type
// that go with it. Read builds a reader, which checks the whole header before any body byte is
// decoded, then walks the body once from front to back. Each decoding step moves one shared
// offset, so calls must follow the stream's layout exactly. Decoded texts are views into the
// caller's stream, not copies. Sealed produces the header that the reader checks.
EFormError::EFormError(std::string_view fileName, TFormPos pos, std::string_view what)
    : Exception(std::string(fileName) + "(" + std::to_string(pos.Line) + ":" +
                std::to_string(pos.Column) + "): " + std::string(what)),
      FPos(pos) {}

EFormError::EFormError(std::string_view fileName, std::size_t streamOffset, std::string_view what)
    : Exception(std::string(fileName) + "(byte " + std::to_string(streamOffset) +
                "): " + std::string(what)),
      FStreamOffset(streamOffset) {}

namespace {
// Changes only A to Z, whatever the locale. The bytes of a multi-byte UTF-8 character pass through
// unchanged.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool SameIdentifier(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// A name that is a prefix of another comes first, and names differing only in ASCII case are
// neither before nor after each other, in agreement with SameIdentifier.
bool IdentifierBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return AsciiLower(x) < AsciiLower(y); });
}

std::string IdentifierKey(std::string_view identifier) {
  std::string key(identifier);
  for (char& c : key) c = AsciiLower(c);
  return key;
}

namespace FormStream {

std::uint32_t Checksum(std::string_view bytes) {
  std::uint32_t hash = 2166136261U;
  for (const char c : bytes) {
    // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed, which
    // would flip the upper 24 bits of the hash too.
    hash ^= static_cast<unsigned char>(c);
    // The unsigned product wraps modulo 2^32, which is part of the algorithm.
    hash *= 16777619U;
  }
  return hash;
}

namespace {

// Reads a stream front to back; every fault raises EFormError at its byte.
class TReader {
 public:
  // Checks the header, its length and its checksum.
  TReader(std::string_view stream, std::string_view fileName);

  // Equality is enough because the offset never passes the end: Byte checks before it advances and
  // String takes only a length that Count has accepted.
  [[nodiscard]] bool AtEnd() const { return FPos == FStream.size(); }
  [[nodiscard]] std::size_t Offset() const { return FPos; }
  [[noreturn]] void Fail(std::size_t offset, std::string_view what) const;

  std::uint64_t Varint();
  std::uint64_t Count();  // of things each at least one byte long, so the rest must hold them
  std::int32_t Integer();
  bool Boolean();
  std::string_view String();
  TFormPos Pos();
  std::uint8_t Byte();
  TClass Class();
  // The next property of an object taking the properties allowed;
  // EndOfProperties at the end of its list.
  TProperty Property(TPropertySet allowed);
  TColor Color();
  std::uint8_t Enum(TProperty property);
  std::uint8_t FontStyles();
  void Value(TProperty property, TStoredValue& value);
  void ExpectEnd() const;

 private:
  // A view only: the stream's bytes must outlive the reader and every text it hands out.
  std::string_view FStream;
  std::string_view FFileName;
  // Starts at the body, but counts from the first header byte, so reported offsets are positions
  // in the whole stream.
  std::size_t FPos = kHeaderSize;
};

// Assembles the value byte by byte, so the host's byte order doesn't matter. The caller must make
// sure that four bytes exist at the given place.
std::uint32_t Le32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8U * i);
  return value;
}

TReader::TReader(std::string_view stream, std::string_view fileName)
    : FStream(stream), FFileName(fileName) {
  // Must come first: the checks below index into the header and subtract its size from the
  // stream's.
  if (stream.size() < kHeaderSize) Fail(stream.size(), "stored form cut short in its header");
  if (stream.substr(0, 3) != "GWF") Fail(0, "not a stored form");
  // Checked ahead of length and checksum, so a stream of another version is reported as that and
  // not as damage.
  if (static_cast<std::uint8_t>(stream[3]) != kVersion)
    Fail(3, "stored form of version " + std::to_string(static_cast<unsigned char>(stream[3])) +
                ", this program reads version " + std::to_string(kVersion));
  const std::uint32_t length = Le32(stream, 4);
  if (length != stream.size() - kHeaderSize)
    Fail(4, "stored form of " + std::to_string(stream.size() - kHeaderSize) +
                " bytes where its header says " + std::to_string(length));
  if (Checksum(stream.substr(kHeaderSize)) != Le32(stream, 8))
    Fail(8, "stored form damaged: its checksum does not match");
}

void TReader::Fail(std::size_t offset, std::string_view what) const {
  throw EFormError(FFileName, offset, what);
}

std::uint8_t TReader::Byte() {
  if (AtEnd()) Fail(FPos, "stored form cut short");
  return static_cast<std::uint8_t>(FStream[FPos++]);
}

// Takes seven bits per byte, lowest group first, until a byte has its top bit clear. The bytes AC
// 02 give 44 + (2 << 7) = 300.
std::uint64_t TReader::Varint() {
  const std::size_t start = FPos;
  std::uint64_t value = 0;
  for (unsigned shift = 0;; shift += 7) {
    const std::uint8_t byte = Byte();
    // The tenth byte has room for only bit 63. Refusing anything above 1 also refuses a
    // continuation bit there, so the loop ends after ten bytes at most and never shifts by 64 or
    // more.
    if (shift == 63 && byte > 1) Fail(start, "number too large");
    value |= static_cast<std::uint64_t>(byte & 0x7FU) << shift;
    if ((byte & 0x80U) == 0) return value;
  }
}

std::uint64_t TReader::Count() {
  const std::size_t start = FPos;
  const std::uint64_t count = Varint();
  // Compares with the bytes left after the count itself. This bounds the memory that callers
  // reserve from a count and keeps a string's length inside the stream.
  if (count > FStream.size() - FPos) Fail(start, "count larger than the stored form");
  return count;
}

std::int32_t TReader::Integer() {
  const std::size_t start = FPos;
  const std::uint64_t coded = Varint();
  // Undoes the zigzag coding: the low bit is the sign. 21 gives 10 ^ -1 = -11, and 22 gives 11 ^ 0
  // = 11.
  const auto value =
      static_cast<std::int64_t>(coded >> 1U) ^ -static_cast<std::int64_t>(coded & 1U);
  if (value < INT32_MIN || value > INT32_MAX) Fail(start, "integer out of range");
  return static_cast<std::int32_t>(value);
}

bool TReader::Boolean() {
  const std::size_t start = FPos;
  const std::uint8_t byte = Byte();
  if (byte > 1) Fail(start, "not a truth value");
  return byte == 1;
}

std::string_view TReader::String() {
  const std::size_t length = Count();
  // The view points into the stream; an empty string is valid and consumes only its length.
  const std::string_view text = FStream.substr(FPos, length);
  FPos += length;
  return text;
}

TFormPos TReader::Pos() {
  const std::size_t start = FPos;
  const std::uint64_t line = Varint();
  const std::uint64_t column = Varint();
  if (line < 1 || line > INT32_MAX || column < 1 || column > INT32_MAX)
    Fail(start, "place in the description out of range");
  return TFormPos{static_cast<int>(line), static_cast<int>(column)};
}

TClass TReader::Class() {
  const std::size_t start = FPos;
  const std::uint8_t byte = Byte();
  // Number 0 is the form itself, which can't occur as a control.
  if (byte == 0 || byte >= kClassCount) Fail(start, "unknown class number " + std::to_string(byte));
  return static_cast<TClass>(byte);
}

TProperty TReader::Property(TPropertySet allowed) {
  const std::size_t start = FPos;
  const std::uint8_t byte = Byte();
  const auto property = static_cast<TProperty>(byte);
  // Tested before the set of allowed properties, since PropertiesOf starts at 1 and so no set
  // contains the end marker.
  if (property == TProperty::EndOfProperties) return property;
  // The range test has to come first, because Contains shifts by the number and a shift of 64 or
  // more is undefined.
  if (byte >= kPropertyCount || !Contains(allowed, property))
    Fail(start, "property number " + std::to_string(byte) + " not of this object");
  return property;
}

TColor TReader::Color() {
  const std::size_t start = FPos;
  const std::uint8_t index = Byte();
  if (index >= kColors.size()) Fail(start, "unknown colour number " + std::to_string(index));
  return kColors[index].Color;
}

std::uint8_t TReader::Enum(TProperty property) {
  const std::size_t start = FPos;
  const std::uint8_t value = Byte();
  // The limit is inclusive: Alignment has limit 2, so 0, 1 and 2 pass and 3 fails.
  if (value > EnumLimit(property)) Fail(start, "value out of range");
  return value;
}

std::uint8_t TReader::FontStyles() {
  const std::size_t start = FPos;
  const std::uint8_t bits = Byte();
  if ((bits & ~kFontStyleBits) != 0) Fail(start, "unknown font style");
  return bits;
}

void TReader::ExpectEnd() const {
  if (!AtEnd()) Fail(FPos, "bytes after the end of the stored form");
}

// Writes only the members that belong to the property's kind; the others keep what an earlier
// property left there.
void TReader::Value(TProperty property, TStoredValue& value) {
  switch (PropertyKind(property)) {
    case TKind::Integer:
      value.Integer = Integer();
      break;
    case TKind::Boolean:
      value.Integer = Boolean() ? 1 : 0;
      break;
    case TKind::String:
      value.Text = String();
      break;
    case TKind::Color:
      value.Color = Color();
      break;
    case TKind::Enum:
      value.Integer = Enum(property);
      break;
    case TKind::FontStyles:
      value.Integer = FontStyles();
      break;
    case TKind::Handler:
      value.Text = String();
      value.Pos = Pos();
      break;
    case TKind::Strings: {
      const std::uint64_t count = Count();
      // The same value object serves many properties, so strings from an earlier one must go
      // first.
      value.Strings.clear();
      value.Strings.reserve(count);
      for (std::uint64_t i = 0; i < count; ++i) value.Strings.push_back(String());
      break;
    }
    case TKind::Sections: {
      const std::uint64_t count = Count();
      // Each section starts from the defaults, so one whose list is only an end marker keeps width
      // 50, empty text and alignment 0.
      value.Sections.assign(count, TStoredSection{});
      TStoredValue inner;
      for (TStoredSection& section : value.Sections) {
        for (TProperty p = Property(kSectionProperties); p != TProperty::EndOfProperties;
             p = Property(kSectionProperties)) {
          // Recurses one level only: a section may own just Width, Text and Alignment, none of
          // which is itself of kind Sections.
          Value(p, inner);
          if (p == TProperty::Width) section.Width = inner.Integer;
          if (p == TProperty::Text) section.Text = inner.Text;
          if (p == TProperty::Alignment)
            section.Alignment = static_cast<std::uint8_t>(inner.Integer);
        }
      }
      break;
    }
  }
}

// Needs the reader to stand at the start of a property list and leaves it just past the end
// marker. The sink gets each value before the next is read into the same object, so it must copy
// whatever it wants to keep.
void ReadProperties(TReader& reader, TClass cls, TSink& sink, TStoredValue& value) {
  const TPropertySet allowed = ClassProperties(cls);
  for (TProperty property = reader.Property(allowed); property != TProperty::EndOfProperties;
       property = reader.Property(allowed)) {
    reader.Value(property, value);
    sink.Property(property, value);
  }
}

}  // namespace

// The sink is called while reading goes on, so when a later byte raises an error it may already
// have received the form and some controls.
void Read(std::string_view stream, std::string_view fileName, TSink& sink) {
  TReader reader(stream, fileName);
  TStoredValue value;
  const std::string_view name = reader.String();
  const std::string_view className = reader.String();
  sink.Form(name, className, reader.Pos());
  ReadProperties(reader, TClass::Form, sink, value);
  const std::uint64_t count = reader.Count();
  // Remembered because the active control is known only after the last control, and its class has
  // to be checked then.
  std::vector<TClass> classes;
  classes.reserve(count);
  for (std::uint64_t i = 0; i < count; ++i) {
    const TClass cls = reader.Class();
    classes.push_back(cls);
    const std::string_view controlName = reader.String();
    sink.Control(cls, controlName, reader.Pos());
    ReadProperties(reader, cls, sink, value);
  }
  // Taken before the number is read, so that both errors below point at its first byte.
  const std::size_t activeAt = reader.Offset();
  const std::uint64_t active = reader.Varint();
  if (active > count) reader.Fail(activeAt, "active control number out of range");
  // The stored number is one above the index: 2 means classes[1] and is passed on as index 1,
  // while 0 means none.
  if (active > 0 && classes[active - 1] == TClass::Label)
    reader.Fail(activeAt, "the active control takes no focus");
  // Comes before the last sink call, so the active control is announced only once the whole stream
  // has proved well formed.
  reader.ExpectEnd();
  if (active > 0) sink.ActiveControl(active - 1);
}

// Writes the fields at the offsets the reader expects: mark at 0, version at 3, body length at 4,
// checksum at 8, body at 12.
std::string Sealed(std::string_view body) {
  std::string stream = "GWF";
  stream += static_cast<char>(kVersion);
  auto le32 = [&stream](std::uint32_t value) {
    // Lowest byte first, the reverse of Le32: 300 is written as 2C 01 00 00.
    for (unsigned i = 0; i < 4; ++i) stream += static_cast<char>((value >> (8U * i)) & 0xFFU);
  };
  le32(static_cast<std::uint32_t>(body.size()));
  le32(Checksum(body));
  stream += body;
  return stream;
}

}  // namespace FormStream
