// SPDX-License-Identifier: GPL-3.0-or-later
// Texts no keyboard would type, pasted into a box and left with Tab: the box
// keeps each whole up to its first line break, the verdict reads all of it, and the message box
// that answers fits the screen with its OK button on it, shows the text whole in lines no wider
// than the box, left to right with the pupil's text isolated, and quotes it exactly as the
// conversion made it.
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTextLayout>
#include <iostream>
#include <ostream>

#include "drawn_text.h"
#include "drill/rndmstrs.h"
#include "gwmain_fixture.h"
#include "vcl/dialogs.h"
#include "vcl/qt/test_seam.h"

namespace {

QString Times(const QString& unit, int count) { return unit.repeated(count); }

const QString kAlef(QChar(0x05D0));
const QString kBet(QChar(0x05D1));
const QString kRingAbove(QChar(0x030A));
const QString kRightToLeftOverride(QChar(0x202E));
constexpr int kMiB = 1 << 20;

enum class Verdict { Praise, TryAgain, NoNumber };

struct PastedCase {
  const char* name;
  QString pasted;
  int column;
  int row;
  Verdict verdict;
  // How the first line of the box's text must look: drawn left to right
  // from this text alone (none: not compared).
  QString firstLineDrawnAs;
  // The box's text as its lines show it, when that is not the message (a
  // tower of combining marks is shown with its first 31).
  QString shownAs;
  // What the box keeps of the paste, when not all of it: a single-line box
  // takes a text up to its first line break.
  QString kept;
  [[nodiscard]] const QString& inBox() const { return kept.isNull() ? pasted : kept; }
  friend void PrintTo(const PastedCase& c, std::ostream* out) { *out << c.name; }
};

QString NoNumber(const QString& pasted) { return "'" + pasted + "' is not a valid integer value."; }

const PastedCase kCases[] = {
    // Past the toolkit's 32,767 characters the box kept a cut text and read
    // another number; now all of it is read.
    {"LeadingZeros", QString(32766, u'0') + "12", 3, 4, Verdict::Praise, {}, {}, {}},
    {"OneZeroFewer", QString(32765, u'0') + "12", 3, 4, Verdict::Praise, {}, {}, {}},
    {"LeadingZerosWrong", QString(32766, u'0') + "13", 3, 4, Verdict::TryAgain, {}, {}, {}},
    {"LeadingZerosMiB", QString(kMiB - 2, u'0') + "12", 3, 4, Verdict::Praise, {}, {}, {}},
    {"UnbrokenDigitsMiB", QString(kMiB, u'7'), 2, 3, Verdict::NoNumber, {}, {}, {}},
    // A copied number brings its line end with it; the box takes the line.
    {"LineFeedAfterNumber", "42\n", 6, 7, Verdict::Praise, {}, {}, "42"},
    {"CarriageReturnLineFeed", "42\r\n", 6, 7, Verdict::Praise, {}, {}, "42"},
    {"CarriageReturnInside", "4\r2", 2, 2, Verdict::Praise, {}, {}, "4"},
    {"HundredLines", Times("12\n", 100), 3, 4, Verdict::Praise, {}, {}, "12"},
    {"ManyLines", "1x" + Times("\n12", 32767), 2, 3, Verdict::NoNumber, {}, {}, "1x"},
    // Long texts: tabs.
    {"Tabs", Times("\t", 3000) + "12", 2, 3, Verdict::NoNumber, {}, {}, {}},
    {"TabsBetweenWords", Times("12\t", 2000), 2, 3, Verdict::NoNumber, {}, {}, {}},
    // Heavy to lay out: combining marks, mixed direction, other scripts.
    {"CombiningMarks",
     "e" + Times(kRingAbove, 32766),
     2,
     3,
     Verdict::NoNumber,
     {},
     NoNumber("e" + Times(kRingAbove, 31)),
     {}},
    {"MixedDirection", QString(16383, u'a') + kAlef, 2, 3, Verdict::NoNumber, {}, {}, {}},
    {"Ideographs", Times(QString(QChar(0x4E2D)), 20000), 2, 3, Verdict::NoNumber, {}, {}, {}},
    {"ArabicWords",
     Times(QString::fromUtf8("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 "), 3000),
     2,
     3,
     Verdict::NoNumber,
     {},
     {},
     {}},
    {"Words", Times("12 x ", 13000), 2, 3, Verdict::NoNumber, {}, {}, {}},
    // Right-to-left text stays inside its quotes; the message reads on.
    {"RightToLeftOverride",
     kRightToLeftOverride + "21",
     2,
     3,
     Verdict::NoNumber,
     NoNumber("12"),
     {},
     {}},
    {"Hebrew", kAlef + kBet, 2, 3, Verdict::NoNumber, NoNumber(kAlef + kBet), {}, {}},
    // A control character shows as its symbol, so "0<NUL>1" does not read as "01".
    {"ControlCharacters",
     "0" + QString(QChar(0)) + "1" + QChar(0x1B) + QChar(0x7F),
     2,
     3,
     Verdict::NoNumber,
     NoNumber("0" + QString(QChar(0x2400)) + "1" + QChar(0x241B) + QChar(0x2421)),
     NoNumber("0" + QString(QChar(0x2400)) + "1" + QChar(0x241B) + QChar(0x2421)),
     {}},
    {"OverrideLeftOpen",
     kRightToLeftOverride + "ab" + QChar(0x2069),
     2,
     3,
     Verdict::NoNumber,
     NoNumber("ba"),
     {},
     {}},
};

// The width a line takes on the screen: blanks and a paragraph break at its
// end take none.
qreal NaturalWidth(QString line, const QFont& font) {
  while (!line.isEmpty() && (line.back().isSpace() || line.back() == QChar::LineSeparator))
    line.chop(1);
  QTextLayout layout(line, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine laid = layout.createLine();
  laid.setLineWidth(1e6);
  layout.endLayout();
  return laid.naturalTextWidth();
}

// What the test saw of the box while it was open.
struct SeenPlace {
  QString labelText;
  QStringList lines;
  int lineWidth = 0;
  QFont font;
  QImage firstLine;
  QImage firstLineAlone;
};

class PastedTextTest : public MainFormTest, public testing::WithParamInterface<PastedCase> {};

TEST_P(PastedTextTest, IsKeptReadWholeAndAnsweredInABoxThatFitsTheScreen) {
  const PastedCase& c = GetParam();
  ModalBoxes boxes;
  std::vector<SeenPlace> places;
  QElapsedTimer clock;
  qint64 answeredAfterMs = -1;
  boxes.onBox = [&](QWidget* box) {
    if (answeredAfterMs < 0) answeredAfterMs = clock.elapsed();
    SeenPlace place;
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("message")); label != nullptr) {
      place.labelText = label->text();
      place.font = label->font();
      if (!c.firstLineDrawnAs.isEmpty()) {
        place.firstLine = FirstLineOf(label);
        place.firstLineAlone = DrawnAlone(c.firstLineDrawnAs, label, place.firstLine);
      }
    }
    place.lines = TestSeam::MessageBoxLines(box);
    place.lineWidth = TestSeam::MessageBoxLineWidth(box);
    places.push_back(place);
  };

  TEdit* edit = box(c.column, c.row);
  click(edit);
  QGuiApplication::clipboard()->setText(c.pasted);
  key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(lineEdit(edit)->text().size(), c.inBox().size()) << "the box cut the paste";
  ASSERT_EQ(lineEdit(edit)->text(), c.inBox());
  clock.start();
  key(Qt::Key_Tab);
  std::cout << "[ measured ] " << c.name << ": answered after " << answeredAfterMs << " ms\n";

  ASSERT_EQ(boxes.seen().size(), 1U);
  ASSERT_EQ(places.size(), 1U);
  const SeenBox& seen = boxes.seen()[0];
  const SeenPlace& place = places[0];
  switch (c.verdict) {
    case Verdict::Praise:
      EXPECT_TRUE(seen.infoIcon);
      EXPECT_EQ(focused(), box(c.column + 1, c.row));
      break;
    case Verdict::TryAgain:
      EXPECT_EQ(seen.text, QStringLiteral("Please try again."));
      EXPECT_EQ(focused(), edit);
      break;
    case Verdict::NoNumber:
      // Quoted whole, character for character, in the error report.
      EXPECT_FALSE(seen.infoIcon);
      EXPECT_EQ(seen.caption, QString::fromStdString(Application->Title()));
      EXPECT_EQ(seen.text.size(), NoNumber(c.inBox()).size());
      EXPECT_TRUE(seen.text == NoNumber(c.inBox())) << "the message is not the conversion's";
      EXPECT_EQ(focused(), edit);
      EXPECT_EQ(lineEdit(edit)->selectedText().size(), c.inBox().size());
      break;
  }

  // On the screen, the OK button too.
  EXPECT_TRUE(FitsTheScreen(seen));

  // The whole text in its lines, none wider than the box's text.
  const QString shown = c.shownAs.isEmpty() ? place.labelText : c.shownAs;
  EXPECT_TRUE(place.lines.join(QString()) == shown) << "the lines do not show the text whole";
  ASSERT_GT(place.lineWidth, 0);
  EXPECT_LE(place.lineWidth, seen.available.width() / 2);
  int tooWide = 0;
  for (const QString& line : place.lines)
    if (NaturalWidth(line, place.font) > place.lineWidth) ++tooWide;
  EXPECT_EQ(tooWide, 0) << "of " << place.lines.size() << " lines";

  if (!c.firstLineDrawnAs.isEmpty()) {
    EXPECT_TRUE(place.firstLine == place.firstLineAlone)
        << "the first line is not drawn as " << c.firstLineDrawnAs.toStdString()
        << " left to right";
  }
}

INSTANTIATE_TEST_SUITE_P(Table, PastedTextTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PastedCase>& info) {
                           return std::string(info.param.name);
                         });

// Past the toolkit's 32,767 characters, in the mode box and in a box: a
// paste is kept whole, and a key typed into the full box is not dropped.
TEST_F(PastedTextTest, BoxesAndTheModeBoxTakeTextPastTheToolkitsLimit) {
  const QString pasted(32767, u'9');
  ModalBoxes boxes;
  QGuiApplication::clipboard()->setText(pasted + pasted);
  click(at(kModeBox));
  QLineEdit* modeText = lineEditOf(at(kModeBox));
  modeText->selectAll();
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(modeText->text().size(), 2 * pasted.size()) << "the mode box cut the paste";

  QGuiApplication::clipboard()->setText(pasted);
  TEdit* edit = box(6, 6);
  click(edit);
  key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(lineEdit(edit)->text().size(), pasted.size());
  key(Qt::Key_End);
  type("5");
  EXPECT_EQ(lineEdit(edit)->text(), pasted + "5") << "the key typed into the full box was dropped";
}

// ---- wrapping -------------------------------------------------------------------------------

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The lines of `text` shown by an information box, with the width they
// were broken at and the box's font.
struct Wrapped {
  QStringList lines;
  int width = 0;
  QFont font;
};
Wrapped ShowAndRead(const QString& text) {
  Wrapped wrapped;
  ModalBoxes boxes;
  boxes.onBox = [&](QWidget* box) {
    wrapped.lines = TestSeam::MessageBoxLines(box);
    wrapped.width = TestSeam::MessageBoxLineWidth(box);
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("message")))
      wrapped.font = label->font();
  };
  MessageDlg(text.toStdString(), TMsgDlgType::mtInformation);
  return wrapped;
}

// Broken at blanks only, each line as full as it can be: a line ends in a
// blank unless it is a word longer than a line, and the next line's first
// word would not have fitted after it.
void ExpectBrokenAtBlanks(const QString& text, const Wrapped& wrapped) {
  ASSERT_FALSE(wrapped.lines.isEmpty());
  EXPECT_EQ(wrapped.lines.join(QString()), text);
  for (qsizetype i = 0; i < wrapped.lines.size(); ++i) {
    const QString& line = wrapped.lines[i];
    EXPECT_LE(NaturalWidth(line, wrapped.font), wrapped.width) << "line " << i;
    if (i + 1 == wrapped.lines.size()) break;
    const bool wordTooLong = std::none_of(line.begin(), line.end(), IsBlank);
    EXPECT_TRUE(IsBlank(line.back()) || wordTooLong)
        << "line " << i << " ends inside a word: " << line.toStdString();
    const QString& next = wrapped.lines[i + 1];
    const qsizetype wordEnd = std::find_if(next.begin(), next.end(), IsBlank) - next.begin();
    if (!wordTooLong) {
      EXPECT_GT(NaturalWidth(line + next.left(wordEnd), wrapped.font), wrapped.width)
          << "the first word of line " << i + 1 << " would have fitted on line " << i;
    }
  }
}

class MessageWrapTest : public MainFormTest {};

TEST_F(MessageWrapTest, LongPraiseBreaksAtBlanksOnly) {
  // The longest praise, which has a word with a "/" in it.
  const auto longest =
      std::max_element(PraiseStrings.begin(), PraiseStrings.end(),
                       [](std::string_view a, std::string_view b) { return a.size() < b.size(); });
  const QString praise = ToQString(*longest);
  ASSERT_TRUE(praise.contains(u'/'));
  const Wrapped wrapped = ShowAndRead(praise);
  EXPECT_GT(wrapped.lines.size(), 1);
  ExpectBrokenAtBlanks(praise, wrapped);
  for (const QString& line : wrapped.lines) EXPECT_FALSE(line.endsWith(u'/')) << line.toStdString();
}

TEST_F(MessageWrapTest, WordsWithBreakableSignsBreakAtBlanksAndALongWordWhereItMust) {
  // Words of every length before the one with a "/", so on some line the
  // part before the "/" fits and the rest does not.
  QString slashes;
  for (int length = 1; length <= 40; ++length)
    slashes += QString(length, u'a') + " Marrowvale/Tansyford-Brimble ";
  ExpectBrokenAtBlanks(slashes, ShowAndRead(slashes));
  const QString longWord = "Wizzo " + QString(300, u'o') + "h! well done";
  const Wrapped wrapped = ShowAndRead(longWord);
  ExpectBrokenAtBlanks(longWord, wrapped);
  ASSERT_GE(wrapped.lines.size(), 3);
  EXPECT_EQ(wrapped.lines[0], "Wizzo ") << "the long word starts a line of its own";
}

}  // namespace
