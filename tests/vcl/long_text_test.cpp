// SPDX-License-Identifier: GPL-3.0-or-later
// A box holding a text no box shows whole: what it shows around the caret,
// where a click puts the caret, the caret and the selection, each as a
// plain line edit in the same state shows and does it, after the same real
// keys and clicks. The layer paints such a text itself, laying out only the
// stretch around the caret, so this holds it to the toolkit's own line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPoint>
#include <QStyleHints>
#include <QTest>
#include <cstdlib>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

#include "test_form.h"

namespace {

// A step the pupil takes in the box: a key, or a click at a point of it.
struct Step {
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers{};
  int clickX = -1;  // from the box's left edge, when a click
};

struct LongTextCase {
  const char* name;
  QString unit;  // repeated to make the text
  std::vector<Step> steps;
  friend void PrintTo(const LongTextCase& c, std::ostream* out) { *out << c.name; }
};

const QString kWords = QStringLiteral("12 x ");
const QString kMixedDirection = QString(15, QLatin1Char('a')) + QChar(0x05D0);  // then alef
// An Arabic word, joined and shaped, between Latin words and digits.
const QString kArabicAndLatin = QStringLiteral("12 plus ") +
                                QString::fromUtf8("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7") +
                                QStringLiteral(" x7 ");
// A right-to-left line: Hebrew words and digits.
const QString kHebrew = QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 12 ");

const Step kHome{Qt::Key_Home};
const Step kEnd{Qt::Key_End};
const Step kLeft{Qt::Key_Left};
const Step kRight{Qt::Key_Right};
const Step kSelectToStart{Qt::Key_Home, Qt::ShiftModifier};
const Step kSelectLeft{Qt::Key_Left, Qt::ShiftModifier};

std::vector<Step> Then(std::vector<Step> steps, const Step& step, int times) {
  steps.insert(steps.end(), times, step);
  return steps;
}

const LongTextCase kCases[] = {
    {"WordsAllSelected", kWords, {}},  // as the box takes the focus, and a wrong answer leaves it
    {"WordsAtTheEnd", kWords, {kEnd}},
    {"WordsAtTheStart", kWords, {kHome}},
    {"WordsBackFromTheEnd", kWords, Then({kEnd}, kLeft, 12)},
    {"WordsOnFromTheStart", kWords, Then({kHome}, kRight, 12)},
    {"WordsSelectedBackFromTheEnd", kWords, Then({kEnd}, kSelectLeft, 5)},
    {"WordsSelectedToTheStart", kWords, {kEnd, kLeft, kSelectToStart}},
    {"WordsClickedAtTheEnd", kWords, {kEnd, {.clickX = 17}}},
    {"WordsClickedAtTheStart", kWords, {kHome, {.clickX = 23}, kRight}},
    {"MixedDirectionAllSelected", kMixedDirection, {}},
    {"MixedDirectionBackFromTheEnd", kMixedDirection, Then({kEnd}, kLeft, 20)},
    {"MixedDirectionClicked", kMixedDirection, {kEnd, {.clickX = 11}}},
    {"ArabicAndLatinAtTheEnd", kArabicAndLatin, {kEnd}},
    {"ArabicAndLatinBackFromTheEnd", kArabicAndLatin, Then({kEnd}, kLeft, 15)},
    {"ArabicAndLatinSelected", kArabicAndLatin,
     Then({kHome}, Step{Qt::Key_Right, Qt::ShiftModifier}, 7)},
    {"RightToLeftAtTheEnd", kHebrew, {kEnd}},
    {"RightToLeftAtTheStart", kHebrew, {kHome}},
    {"RightToLeftClicked", kHebrew, {kHome, {.clickX = 30}, kLeft}},
};

constexpr int kLength = 20000;  // long enough for the layer, short enough for the plain line edit

const TSmallForm kForm{
    .Name = "frmLong", .ActiveControl = "edtA", .Boxes = {{"edtA", "", 40}, {"edtB", "", 40}}};

class LongTextTest : public testing::TestWithParam<LongTextCase> {
 protected:
  void SetUp() override {
    // A caret that does not blink, so both are caught showing it.
    flashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    form_ = std::make_unique<TTestForm>(kForm.Description(), kForm.Fields());
    form_->Load();
    form_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Handle()));
    // The plain line edit in the second box's place, as the box is set up.
    QWidget* other = form_->Get<TEdit>("edtB")->Handle();
    other->hide();
    plain_ = new QLineEdit(form_->Handle());
    plain_->setGeometry(other->geometry());
    plain_->setFont(box()->font());
    plain_->setPalette(box()->palette());
    plain_->setAlignment(box()->alignment());
    plain_->setMaxLength(std::numeric_limits<int>::max());
    plain_->show();
  }
  void TearDown() override {
    form_.reset();
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
  }

  [[nodiscard]] QLineEdit* box() const {
    return static_cast<QLineEdit*>(form_->Get<TEdit>("edtA")->Handle());
  }

  // Each step through real events, each followed by a paint, which is where
  // a line edit scrolls to its caret.
  static void Take(QLineEdit* edit, const std::vector<Step>& steps) {
    edit->repaint();
    for (const Step& step : steps) {
      if (step.clickX >= 0)
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(step.clickX, edit->height() / 2));
      else
        QTest::keyClick(edit, step.key, step.modifiers);
      edit->repaint();
    }
  }

  // What a box shows inside the frame and focus mark the layer draws on it.
  static QImage Shown(QLineEdit* edit) {
    return edit->grab(edit->rect().adjusted(kInset, kInset, -kInset, -kInset)).toImage();
  }
  static constexpr int kInset = 3;
  // Where a line edit draws its caret, in what Shown gives.
  static int CaretX(QLineEdit* edit) {
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() + 1 - kInset;
  }

  // Whether two pictures of a line show the same within a pixel: every pixel
  // of each is found, near enough in colour, within a column of it in the
  // other. The layer lays out a stretch of the line, whose glyphs may fall
  // a fraction of a pixel away from where the whole line puts them.
  // The caret's top, where a line holding both directions draws a small
  // arrow by the direction of the text at the caret, is left out.
  static bool SameWithinAPixel(const QImage& one, const QImage& other, int caretX) {
    if (one.size() != other.size()) return false;
    constexpr int kNear = 140;  // in each channel, of 255
    constexpr int kArrow = 6;   // its height and reach, with the pixel of rounding
    const auto found = [](const QImage& in, int x, int y, QRgb colour) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (x + dx < 0 || x + dx >= in.width()) continue;
        const QRgb there = in.pixel(x + dx, y);
        if (std::abs(qRed(there) - qRed(colour)) <= kNear &&
            std::abs(qGreen(there) - qGreen(colour)) <= kNear &&
            std::abs(qBlue(there) - qBlue(colour)) <= kNear)
          return true;
      }
      return false;
    };
    for (int y = 0; y < one.height(); ++y)
      for (int x = 0; x < one.width(); ++x) {
        if (y < kArrow && std::abs(x - caretX) <= kArrow / 2) continue;
        if (!found(other, x, y, one.pixel(x, y)) || !found(one, x, y, other.pixel(x, y)))
          return false;
      }
    return true;
  }

  std::unique_ptr<TTestForm> form_;
  QLineEdit* plain_ = nullptr;
  int flashTime_ = 0;
};

TEST_P(LongTextTest, ShowsAndTakesItsTextAsAPlainLineEdit) {
  const LongTextCase& c = GetParam();
  const QString text = c.unit.repeated(kLength / c.unit.size() + 1).left(kLength);
  TEdit* edit = form_->Get<TEdit>("edtA");
  edit->SetText(text.toStdString());
  plain_->setText(text);

  edit->SetFocus();
  edit->SelectAll();  // as the box takes the focus, and a wrong answer leaves it
  ASSERT_TRUE(box()->hasFocus());
  ASSERT_EQ(box()->selectedText(), text);
  Take(box(), c.steps);
  const QImage ours = Shown(box());
  const int caret = box()->cursorPosition();
  const int caretX = CaretX(box());
  const QString selected = box()->selectedText();
  std::vector<int> clicked;
  for (const int x : {4, 20, 35}) clicked.push_back(box()->cursorPositionAt({x, 10}));

  plain_->setFocus(Qt::OtherFocusReason);
  plain_->selectAll();
  Take(plain_, c.steps);
  const QImage plain = Shown(plain_);

  EXPECT_EQ(caret, plain_->cursorPosition());
  EXPECT_EQ(caretX, CaretX(plain_));
  EXPECT_TRUE(selected == plain_->selectedText());
  EXPECT_EQ(box()->text(), text);
  EXPECT_TRUE(SameWithinAPixel(ours, plain, caretX))
      << "the box shows what a plain line edit does not (caret at " << caretX << ")";
  // The caret is where it shows: the same point clicked finds the same place.
  std::vector<int> plainClicked;
  for (const int x : {4, 20, 35}) plainClicked.push_back(plain_->cursorPositionAt({x, 10}));
  EXPECT_EQ(clicked, plainClicked);
}

INSTANTIATE_TEST_SUITE_P(Table, LongTextTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LongTextCase>& info) {
                           return std::string(info.param.name);
                         });

// A long text made short again is the toolkit's to paint, scrolled as the
// toolkit scrolls it.
TEST_F(LongTextTest, ATextMadeShortAgainShowsAsAPlainLineEdit) {
  TEdit* edit = form_->Get<TEdit>("edtA");
  edit->SetText(kWords.repeated(kLength / 5).toStdString());
  edit->SetFocus();
  Take(box(), {kEnd});
  edit->SetText("12 x 34 plus 56 and 78");
  Take(box(), {kEnd});
  const QImage ours = Shown(box());

  plain_->setText(QStringLiteral("12 x 34 plus 56 and 78"));
  plain_->setFocus(Qt::OtherFocusReason);
  Take(plain_, {kEnd});
  EXPECT_TRUE(ours == Shown(plain_));  // the toolkit's own painting
  EXPECT_EQ(box()->cursorPositionAt({20, 10}), plain_->cursorPositionAt({20, 10}));
}

}  // namespace
