// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes no keyboard would type: the largest a box takes (Qt's line edit
// limit) and one holding a NUL, each refused with the whole text quoted.
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <iostream>
#include <ostream>

#include "gwmain_fixture.h"
#include "vcl/qt/test_seam.h"

namespace {

constexpr int kLineEditLimit = 32767;

struct HugeCase {
  const char* name;
  QString text;
  friend void PrintTo(const HugeCase& c, std::ostream* out) { *out << c.name; }
};

// Unbroken digits make the widest text, words the tallest once wrapped.
const HugeCase kCases[] = {
    {"UnbrokenDigits", QString(kLineEditLimit, QLatin1Char('7'))},
    {"Words", QStringLiteral("12 x ").repeated(kLineEditLimit / 5) +
                  QString(kLineEditLimit % 5, QLatin1Char('9'))},
};

// How the box showed its text while it was open.
struct BoxPlace {
  bool plainLabel = false;      // the text without a scroll bar, as ordinary messages are
  bool wholeTextShown = false;  // all of it readable, in the label or by scrolling
};

void ReadText(QWidget* box, BoxPlace& place) {
  const auto* label = box->findChild<QLabel*>(QStringLiteral("message"));
  if (label == nullptr || !label->isVisible()) return;
  place.plainLabel = box->findChild<QScrollBar*>() == nullptr;
  place.wholeTextShown = TestSeam::MessageBoxLines(box).join(QString()) == label->text();
}

class HugeInputTest : public MainFormTest, public testing::WithParamInterface<HugeCase> {};

TEST_P(HugeInputTest, PasteIsRefusedInABoxThatStaysOnScreen) {
  const QString& text = GetParam().text;
  ASSERT_EQ(text.size(), kLineEditLimit);
  ModalBoxes boxes;
  std::vector<BoxPlace> places;
  QElapsedTimer clock;
  qint64 refusedAfterMs = -1;
  boxes.onBox = [&](QWidget* box) {
    if (refusedAfterMs < 0) refusedAfterMs = clock.elapsed();
    BoxPlace place;
    ReadText(box, place);
    places.push_back(place);
  };

  TEdit* edit = box(2, 3);
  click(edit);
  QGuiApplication::clipboard()->setText(text);
  key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(lineEdit(edit)->text().size(), kLineEditLimit);
  const QColor before = edit->Handle()->palette().color(QPalette::Base);

  clock.start();
  key(Qt::Key_Tab);
  std::cout << "[ measured ] " << GetParam().name << ": conversion message up after "
            << refusedAfterMs << " ms\n";

  ASSERT_EQ(boxes.seen().size(), 1U);
  EXPECT_EQ(boxes.seen()[0].text, "'" + text + "' is not a valid integer value.");
  EXPECT_FALSE(boxes.seen()[0].infoIcon);
  ASSERT_EQ(places.size(), 1U);
  const BoxPlace& place = places[0];
  EXPECT_TRUE(FitsTheScreen(boxes.seen()[0]));
  EXPECT_TRUE(place.wholeTextShown);

  EXPECT_EQ(focused(), edit);
  EXPECT_EQ(lineEdit(edit)->selectedText().size(), kLineEditLimit);
  EXPECT_EQ(edit->Handle()->palette().color(QPalette::Base), before);

  // The window goes on as before: a wrong answer is told in the plain look
  // (a drawn praise could be the longest, which a small screen wraps in the
  // text area), then the right answer is taken and praised.
  boxes.clear();
  key(Qt::Key_Backspace);
  type("7");
  key(Qt::Key_Tab);
  ASSERT_EQ(boxes.texts(), std::vector<QString>{"Please try again."});
  ASSERT_EQ(places.size(), 2U);
  EXPECT_TRUE(places[1].plainLabel);
  EXPECT_TRUE(places[1].wholeTextShown);
  boxes.clear();
  type("6");
  key(Qt::Key_Tab);
  ASSERT_EQ(boxes.seen().size(), 1U);
  EXPECT_TRUE(boxes.seen()[0].infoIcon);
  ASSERT_EQ(places.size(), 3U);
  EXPECT_TRUE(places[2].wholeTextShown);
  EXPECT_EQ(edit->Handle()->palette().color(QPalette::Base), ColourOf(dmMultiplication));
  EXPECT_EQ(focused(), box(3, 3));
}

// A NUL pasted into a box is text like any other: the report quotes all of
// it, not just what comes before the NUL.
class OddPasteTest : public MainFormTest {};

TEST_F(OddPasteTest, PasteHoldingNulIsQuotedWhole) {
  ModalBoxes boxes;
  const QString text = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
  QGuiApplication::clipboard()->setText(text);
  key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(lineEdit(box(0, 0))->text(), text);
  key(Qt::Key_Tab);
  ASSERT_EQ(boxes.seen().size(), 1U);
  EXPECT_EQ(boxes.seen()[0].text, "'" + text + "' is not a valid integer value.");
  EXPECT_EQ(focused(), box(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Table, HugeInputTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HugeCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
