// SPDX-License-Identifier: GPL-3.0-or-later
// The stored form's stream: what the build writes reads back as the
// description said, and the reader refuses every cut-short or damaged stream
// with the byte where it broke. Bodies below are coded by hand from the
// layout in formstream.h, not by the build's writer.
#include "vcl/stored/formstream.h"
#include "vcl/combobox.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "vcl/stored/formcompiler.h"
#include "vcl/stored/formreader.h"

namespace {

using FormStream::TClass;
using FormStream::TProperty;

// Writes what it hears, one line per event, so a test compares one text.
class TRecorder final : public FormStream::TSink {
 public:
  // Holds owned strings. The callbacks receive string views, and tests read this list after the
  // stream handed to Read, often a temporary, is gone.
  std::vector<std::string> Events;

  void Form(std::string_view name, std::string_view className, TFormPos pos) override {
    Events.push_back("form " + std::string(name) + ": " + std::string(className) + " at " +
                     Where(pos));
  }
  // The class is written as its number, so expected lines pin the numbering of the stored format
  // and not just the names in the enum.
  void Control(TClass cls, std::string_view name, TFormPos pos) override {
    Events.push_back("control " + std::to_string(static_cast<int>(cls)) + " " + std::string(name) +
                     " at " + Where(pos));
  }
  void Property(TProperty property, const FormStream::TStoredValue& value) override {
    std::string line = "  " + std::to_string(static_cast<int>(property)) + " =";
    // The property's kind decides which field of the value is meaningful, and the other fields are
    // not looked at. Leaving out a default lets a compiler that warns about unhandled enumerators
    // point here when a kind is added.
    switch (FormStream::PropertyKind(property)) {
      case FormStream::TKind::String:
        line += " '" + std::string(value.Text) + "'";
        break;
      case FormStream::TKind::Handler:
        // A handler is the one kind printed with a place, which is that of the handler's name in
        // the description and not of the property.
        line += " " + std::string(value.Text) + " at " + Where(value.Pos);
        break;
      case FormStream::TKind::Color:
        // Prints the colour's value, not the number it is stored under, so the expected line can
        // be built from clLime itself.
        line += " colour " + std::to_string(value.Color.Value);
        break;
      case FormStream::TKind::Strings:
        for (const std::string_view text : value.Strings) line += " '" + std::string(text) + "'";
        break;
      case FormStream::TKind::Sections:
        for (const FormStream::TStoredSection& section : value.Sections)
          line += " [" + std::to_string(section.Width) + " '" + std::string(section.Text) + "' " +
                  std::to_string(section.Alignment) + "]";
        break;
      // These four kinds share the Integer field: a truth value is 0 or 1, an enum its number, and
      // font styles a sum of bits.
      case FormStream::TKind::Integer:
      case FormStream::TKind::Boolean:
      case FormStream::TKind::Enum:
      case FormStream::TKind::FontStyles:
        line += " " + std::to_string(value.Integer);
        break;
    }
    Events.push_back(line);
  }
  // The index counts the controls from 0 in the order they were announced.
  void ActiveControl(std::size_t index) override {
    Events.push_back("active " + std::to_string(index));
  }

 private:
  static std::string Where(TFormPos pos) {
    return std::to_string(pos.Line) + ":" + std::to_string(pos.Column);
  }
};

// Runs the build's two steps, parsing and compiling. No published names are passed, so handlers
// such as boxExit need no class that declares them.
std::string Compiled(const std::string& text) {
  return CompileFormDescription(ParseFormDescription(text, "t.form"), "t.form");
}

// ActiveControl names cbx before that object appears, so the name can be resolved only once the
// controls are known. The second section leaves out its width and text to show what the reader
// supplies for them. Positions in the expected events count these lines, so a new line moves them.
constexpr const char* kSmall =
    "object frmSmall: TfrmTest\n"
    "  ActiveControl = cbx\n"
    "  Caption = 'Sums'\n"
    "  Font.Style = [fsBold, fsUnderline]\n"
    "  Scaled = True\n"
    "  OnCreate = FormCreate\n"
    "  object edtA: TEdit\n"
    "    Left = 8\n"
    "    Tag = -7\n"
    "    Color = clLime\n"
    "    OnExit = boxExit\n"
    "  end\n"
    "  object hdr: THeaderControl\n"
    "    Sections = <\n"
    "      item\n"
    "        Width = 40\n"
    "        ImageIndex = -1\n"
    "        Text = '0'\n"
    "      end\n"
    "      item\n"
    "        Alignment = taCenter\n"
    "      end>\n"
    "  end\n"
    "  object cbx: TComboBox\n"
    "    Items.Strings = (\n"
    "      'One'\n"
    "      'Two')\n"
    "  end\n"
    "end\n";

TEST(FormStreamTest, ReadsBackWhatTheDescriptionSaysInItsOrderWithItsPlaces) {
  TRecorder recorder;
  // Bold and underline give 5, the bits 1 and 4 together. The second section reads back as width
  // 50, empty text and alignment 2, though the description gives just the alignment. The active
  // control is announced last, as number 2, the third control, although the description names it
  // first.
  FormStream::Read(Compiled(kSmall), "t.form", recorder);
  // Numbers from formstream.h: classes Edit 1, HeaderControl 4, ComboBox 5;
  // properties Caption 17, FontStyle 11, OnCreate 30, Left 1, Tag 5, Color 6,
  // OnExit 14, Sections 23, Items 24. Scaled and ImageIndex are not stored.
  const std::vector<std::string> expected = {
      "form frmSmall: TfrmTest at 1:1",
      "  17 = 'Sums'",
      "  11 = 5",
      "  30 = FormCreate at 6:14",
      "control 1 edtA at 7:3",
      "  1 = 8",
      "  5 = -7",
      "  6 = colour " + std::to_string(clLime.Value),
      "  14 = boxExit at 11:14",
      "control 4 hdr at 13:3",
      "  23 = [40 '0' 0] [50 '' 2]",
      "control 5 cbx at 24:3",
      "  24 = 'One' 'Two'",
      "active 2",
  };
  // Compares the whole list, so an event too many, such as one for the unstored Scaled, fails as
  // surely as a missing or misplaced one.
  EXPECT_EQ(recorder.Events, expected);
}

// Holds the byte offset against both the message and StreamOffset(), so the two cannot drift apart
// unnoticed.
void ExpectStreamError(const std::string& stream, std::size_t offset, const std::string& what) {
  TRecorder recorder;
  try {
    FormStream::Read(stream, "t.form", recorder);
    ADD_FAILURE() << "read without an error";
  } catch (const EFormError& error) {
    EXPECT_EQ(error.Message(), "t.form(byte " + std::to_string(offset) + "): " + what);
    EXPECT_EQ(error.StreamOffset(), offset);
  }
}

// Every way of cutting the stream short, and every damaged byte, is refused
// before a sink hears of anything, at a byte of the stream.
TEST(FormStreamTest, RefusesEveryTruncationAndEveryDamagedByteWithItsPlace) {
  const std::string stream = Compiled(kSmall);
  // Stops one short of the full size, since the whole stream is valid and would read.
  for (std::size_t length = 0; length < stream.size(); ++length) {
    SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
    TRecorder recorder;
    try {
      FormStream::Read(stream.substr(0, length), "t.form", recorder);
      ADD_FAILURE() << "read without an error";
    } catch (const EFormError& error) {
      // An offset equal to the length is allowed: it points just past the last byte, where the
      // next one was wanted.
      EXPECT_LE(error.StreamOffset(), length);
      // Searching backwards from position 0 can match only at the very start, so this asks whether
      // the message begins with that text.
      EXPECT_EQ(error.Message().rfind("t.form(byte ", 0), 0U) << error.Message();
    }
    // Nothing may have been announced even when the fault comes late: a sink that builds controls
    // as it hears of them would otherwise be left with half a form.
    EXPECT_TRUE(recorder.Events.empty());
  }
  for (std::size_t at = 0; at < stream.size(); ++at) {
    // Flips the lowest bit, the highest bit, which marks a continued number, and all eight. None
    // of the masks is zero, so the byte really changes each time.
    for (const unsigned flip : {0x01U, 0x80U, 0xFFU}) {
      SCOPED_TRACE("byte " + std::to_string(at) + " ^ " + std::to_string(flip));
      std::string damaged = stream;
      damaged[at] = static_cast<char>(static_cast<unsigned char>(damaged[at]) ^ flip);
      TRecorder recorder;
      try {
        FormStream::Read(damaged, "t.form", recorder);
        ADD_FAILURE() << "read without an error";
      } catch (const EFormError& error) {
        EXPECT_LE(error.StreamOffset(), stream.size());
      }
      EXPECT_TRUE(recorder.Events.empty());
    }
  }
}

// ---- bodies that pass the header's checks but not the reader's ---------------------

// A body coded by hand: each piece appended in the stream's coding.
struct TBody {
  std::string Bytes;
  // Appends the low eight bits and returns the body itself, as the other appenders do, so that a
  // layout can be written as one chain in stream order.
  TBody& Byte(unsigned value) {
    Bytes += static_cast<char>(value);
    return *this;
  }
  // Writes seven bits per byte, lowest first, with the top bit set while more bytes follow. So 300
  // becomes AC 02, a value below 128 takes a single byte, and zero is one zero byte. The shift
  // leaves fewer bits each round, which ends the loop.
  TBody& Number(std::uint64_t value) {
    for (; value >= 0x80U; value >>= 7U) Byte(static_cast<unsigned>((value & 0x7FU) | 0x80U));
    return Byte(static_cast<unsigned>(value));
  }
  // The length goes first, in the coding of Number, and the bytes follow without a terminator.
  TBody& Text(std::string_view text) {
    Number(text.size());
    Bytes += text;
    return *this;
  }
  TBody& Property(TProperty property) { return Byte(static_cast<unsigned>(property)); }
  // A zero where a property number is expected closes the list of properties, for the form, a
  // control or a section alike.
  TBody& End() { return Byte(0); }
  // The form frmT of class TfrmT at 1:1.
  static TBody Form() {
    // Takes 13 bytes: 5 for the name with its length, 6 for the class and 2 for the place. The
    // next piece is therefore byte 25 of the stream, and after End() the number of controls is at
    // 26. The offsets in the table below rest on this.
    TBody body;
    body.Text("frmT").Text("TfrmT").Number(1).Number(1);
    return body;
  }
};

struct TBrokenStreamCase {
  const char* Name;
  // A function and not a finished string, so the stream is built while its test runs and not
  // during static initialisation.
  std::function<std::string()> Stream;
  std::size_t Offset;
  const char* Message;
};

void PrintTo(const TBrokenStreamCase& c, std::ostream* out) { *out << c.Name; }

class BrokenStreamTest : public testing::TestWithParam<TBrokenStreamCase> {};

TEST_P(BrokenStreamTest, FailsAtItsByte) {
  ExpectStreamError(GetParam().Stream(), GetParam().Offset, GetParam().Message);
}

// Puts a header with fitting length and checksum before the body, so the reader gets as far as the
// fault in it. Cases about the header itself spoil the sealed result afterwards.
std::string Sealed(const TBody& body) { return FormStream::Sealed(body.Bytes); }

// The header is 12 bytes, so a body's byte n is the stream's byte 12 + n.
const TBrokenStreamCase kBrokenStreams[] = {
    {"Empty", [] { return std::string(); }, 0, "stored form cut short in its header"},
    {"NotAStream", [] { return std::string("object frmT: TfrmT\nend\n"); }, 0, "not a stored form"},
    {"OtherVersion",
     [] {
       // The body is complete and ends with no controls and no active control, which leaves the
       // version at byte 3 as the only thing wrong.
       std::string s = Sealed(TBody::Form().End().Number(0).Number(0));
       s[3] = 2;
       return s;
     },
     3, "stored form of version 2, this program reads version 1"},
    {"LengthNotTheHeaders", [] { return Sealed(TBody::Form().End().Number(0).Number(0)) + "x"; }, 4,
     "stored form of 17 bytes where its header says 16"},
    {"ChecksumWrong",
     [] {
       std::string s = Sealed(TBody::Form().End().Number(0).Number(0));
       // The checksum starts at byte 8. Changing it and not the body shows that a mismatch is
       // reported at the checksum's own place.
       s[8] = static_cast<char>(s[8] ^ 1);
       return s;
     },
     8, "stored form damaged: its checksum does not match"},
    {"NameRunsPastTheEnd", [] { return Sealed(TBody().Number(40).Byte('f')); }, 12,
     "count larger than the stored form"},
    {"CutShortInAVarint", [] { return Sealed(TBody::Form().End().Byte(0x80)); }, 27,
     "stored form cut short"},
    {"VarintTooLong",
     [] {
       TBody body = TBody::Form().End();
       // Nine bytes of seven bits make 63, so a tenth may add a single bit to a 64-bit number;
       // 0x7F brings seven. The error names byte 26, where the number starts, while a number cut
       // short is reported where the next byte was wanted.
       for (int i = 0; i < 9; ++i) body.Byte(0xFF);
       return Sealed(body.Byte(0x7F));
     },
     26, "number too large"},
    {"PlaceOfLineZero", [] { return Sealed(TBody().Text("f").Text("T").Number(0).Number(1)); }, 16,
     "place in the description out of range"},
    {"PropertyNotOfTheForm",
     [] { return Sealed(TBody::Form().Property(TProperty::AutoSelect).Byte(1)); }, 25,
     "property number 16 not of this object"},
    {"UnknownPropertyNumber", [] { return Sealed(TBody::Form().Byte(200)); }, 25,
     "property number 200 not of this object"},
    {"TruthValueOfTwo",
     [] {
       // After the form, the control takes byte 27 for its class, 28 and 29 for its name, 30 and
       // 31 for its place and 32 for the property, which puts the bad value at 33. The body can
       // stop there, as the reader gets no further.
       return Sealed(TBody::Form()
                         .End()
                         .Number(1)
                         .Byte(1)
                         .Text("e")
                         .Number(2)
                         .Number(3)
                         .Property(TProperty::AutoSelect)
                         .Byte(2));
     },
     33, "not a truth value"},
    {"IntegerBeyond32Bits",
     [] { return Sealed(TBody::Form().Property(TProperty::Tag).Number(std::uint64_t{1} << 33U)); },
     26, "integer out of range"},
    {"UnknownColour", [] { return Sealed(TBody::Form().Property(TProperty::Color).Byte(10)); }, 26,
     "unknown colour number 10"},
    {"BorderStyleOutOfRange",
     [] { return Sealed(TBody::Form().Property(TProperty::BorderStyle).Byte(4)); }, 26,
     "value out of range"},
    {"UnknownFontStyle",
     [] { return Sealed(TBody::Form().Property(TProperty::FontStyle).Byte(0x10)); }, 26,
     "unknown font style"},
    {"ControlOfClassZero", [] { return Sealed(TBody::Form().End().Number(1).Byte(0)); }, 27,
     "unknown class number 0"},
    {"ControlOfUnknownClass", [] { return Sealed(TBody::Form().End().Number(1).Byte(6)); }, 27,
     "unknown class number 6"},
    {"MoreControlsThanBytes", [] { return Sealed(TBody::Form().End().Number(9)); }, 26,
     "count larger than the stored form"},
    {"SectionPropertyNotOfASection",
     [] {
       // Tag is a property the form accepts, so the refusal shows that a section is held to its
       // own set. The section count is at byte 33, and the property number follows at 34.
       return Sealed(TBody::Form()
                         .End()
                         .Number(1)
                         .Byte(static_cast<unsigned>(TClass::HeaderControl))
                         .Text("h")
                         .Number(1)
                         .Number(1)
                         .Property(TProperty::Sections)
                         .Number(1)
                         .Property(TProperty::Tag)
                         .Number(0)
                         .End()
                         .End()
                         .Number(0));
     },
     34, "property number 5 not of this object"},
    {"ActiveControlOutOfRange", [] { return Sealed(TBody::Form().End().Number(0).Number(1)); }, 27,
     "active control number out of range"},
    {"ActiveControlALabel",
     [] {
       // The closing 1 means the first control, since 0 stands for no active control. The number
       // is in range and the label exists, so it is the control's class that gets refused, at byte
       // 33 where the number stands.
       return Sealed(TBody::Form()
                         .End()
                         .Number(1)
                         .Byte(static_cast<unsigned>(TClass::Label))
                         .Text("l")
                         .Number(1)
                         .Number(1)
                         .End()
                         .Number(1));
     },
     33, "the active control takes no focus"},
    {"BytesAfterTheEnd", [] { return Sealed(TBody::Form().End().Number(0).Number(0).Byte(0)); }, 28,
     "bytes after the end of the stored form"},
};

INSTANTIATE_TEST_SUITE_P(Faults, BrokenStreamTest, testing::ValuesIn(kBrokenStreams),
                         [](const testing::TestParamInfo<TBrokenStreamCase>& info) {
                           return std::string(info.param.Name);
                         });

// The hand-coded smallest form reads, so the cases above break only where they say.
TEST(FormStreamTest, HandCodedBodyOfTheLayoutReads) {
  TRecorder recorder;
  // The same pieces as in the broken cases, in the full order: the form's properties, the number
  // of controls, the control with its own properties, then the active control.
  FormStream::Read(Sealed(TBody::Form()
                              .Property(TProperty::Caption)
                              .Text("x")
                              .End()
                              .Number(1)
                              .Byte(static_cast<unsigned>(TClass::Edit))
                              .Text("e")
                              .Number(2)
                              .Number(3)
                              .Property(TProperty::AutoSelect)
                              .Byte(1)
                              .End()
                              .Number(1)),
                   "t.form", recorder);
  // The stored 1 for the active control is announced as index 0, one less, because the stream
  // keeps 0 for none.
  EXPECT_EQ(recorder.Events,
            (std::vector<std::string>{"form frmT: TfrmT at 1:1", "  17 = 'x'", "control 1 e at 2:3",
                                      "  16 = 1", "active 0"}));
}

}  // namespace
