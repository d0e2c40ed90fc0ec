// SPDX-License-Identifier: GPL-3.0-or-later
// The window scaled by the pupil's keys, Ctrl+Plus, Ctrl+Minus and Ctrl+0, a
// row per step: every control, font and the fixed size grown by the step,
// the window centred again, the box's text, the focus and the mode as they
// were. Run on a screen that holds the largest step (GRIDWISE_SCREEN_HOLDS_ALL),
// and on the offscreen platform's small one, where the steps stop at the
// last the window fits.
#include <QFontInfo>
#include <QHeaderView>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "gwmain_fixture.h"
#include "vcl/qt/readable.h"

namespace {

// The sizes the keys step through, by what the pupil sees: 100 % to 300 %.
constexpr double kSteps[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

int Scaled(int length, double scale) { return static_cast<int>(std::lround(length * scale)); }

class WindowScaleTest : public MainFormTest {
 protected:
  // The largest step at most `wanted` at which the window fits the screen.
  double fitting(double wanted) {
    const QSize room = form().Handle()->screen()->availableGeometry().size();
    const QSize frame = form().Handle()->frameGeometry().size() - form().Handle()->size();
    double found = kSteps[0];
    for (const double step : kSteps)
      if (step <= wanted && Scaled(428, step) + frame.width() <= room.width() &&
          Scaled(245, step) + frame.height() <= room.height())
        found = step;
    return found;
  }

  // The window as the description places it, grown by scale.
  void expectScaled(double scale) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    EXPECT_EQ(form().Scale(), scale);
    QWidget* window = form().Handle();
    const QSize client(Scaled(428, scale), Scaled(245, scale));
    EXPECT_EQ(window->size(), client);
    EXPECT_EQ(window->minimumSize(), client) << "not resizable";
    EXPECT_EQ(window->maximumSize(), client) << "not resizable";
    window->resize(client + QSize(50, 50));
    EXPECT_EQ(window->size(), client);
    const QRect available = window->screen()->availableGeometry();
    const QPoint off = window->frameGeometry().center() - available.center();
    EXPECT_LE(std::abs(off.x()), 1) << "centred across";
    EXPECT_LE(std::abs(off.y()), 1) << "centred down";
    for (const auto& [column, row] : {std::pair{0, 0}, {3, 2}, {9, 9}, {5, 7}}) {
      SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
      const int left = kGridLeft + kColumnStep * column;
      const int top = kGridTop + kRowStep * row;
      EXPECT_EQ(box(column, row)->Handle()->geometry(),
                QRect(QPoint(Scaled(left, scale), Scaled(top, scale)),
                      QPoint(Scaled(left + 40, scale) - 1, Scaled(top + 21, scale) - 1)));
    }
    // Rows overlap at every scale, as the description has them.
    EXPECT_LE(box(4, 6)->Handle()->geometry().top(), box(4, 5)->Handle()->geometry().bottom());
    EXPECT_EQ(QFontInfo(box(3, 2)->Handle()->font()).pixelSize(), Scaled(11, scale));
    EXPECT_EQ(QFontInfo(form().lblModeSymbol->Handle()->font()).pixelSize(), Scaled(11, scale));
    auto* header = static_cast<QHeaderView*>(form().hdr->Handle());
    EXPECT_EQ(header->sectionViewportPosition(5), Scaled(200, scale));
    EXPECT_EQ(header->sectionSize(9), Scaled(400, scale) - Scaled(360, scale));
    EXPECT_EQ(form().cbxMode->Handle()->geometry().right(), Scaled(425, scale) - 1);
  }
};

class WindowScaleStepTest : public WindowScaleTest, public testing::WithParamInterface<int> {};

TEST_P(WindowScaleStepTest, CtrlPlusScalesTheWholeWindowOneStep) {
  const int presses = GetParam();
  const double wanted = kSteps[presses];
  if (qEnvironmentVariableIsSet("GRIDWISE_SCREEN_HOLDS_ALL")) {
    ASSERT_EQ(fitting(wanted), wanted) << "the screen is too small for the step";
  }
  ModalBoxes boxes;  // none is expected: no exit, no check
  click(box(3, 2));
  type("13");  // wrong: leaving the box would say so
  for (int i = 0; i < presses; ++i) key(Qt::Key_Plus, Qt::ControlModifier);
  expectScaled(fitting(wanted));
  EXPECT_EQ(focused(), box(3, 2));
  EXPECT_EQ(box(3, 2)->Text(), "13") << "the keys insert nothing";
  EXPECT_TRUE(boxes.seen().empty());

  // Back one step from where it is, then to the description's size.
  const double* at = std::find(std::begin(kSteps), std::end(kSteps), form().Scale());
  ASSERT_NE(at, std::end(kSteps));
  key(Qt::Key_Minus, Qt::ControlModifier);
  expectScaled(at == std::begin(kSteps) ? 1.0 : *(at - 1));
  key(Qt::Key_0, Qt::ControlModifier);
  expectScaled(1.0);
  EXPECT_EQ(box(3, 2)->Text(), "13");
  EXPECT_TRUE(boxes.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, WindowScaleStepTest, testing::Range(0, 7),
                         [](const testing::TestParamInfo<int>& info) {
                           return "percent_" + std::to_string(Scaled(100, kSteps[info.param]));
                         });

// The keys as keyboards send them: Shift with the plus of a main key, the
// keypad's keys; below the smallest step and above the largest nothing moves.
TEST_F(WindowScaleTest, EveryWayOfTypingTheKeysAndTheEnds) {
  click(box(0, 0));
  key(Qt::Key_Minus, Qt::ControlModifier);
  expectScaled(1.0);
  key(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
  expectScaled(fitting(1.25));
  key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  expectScaled(fitting(1.5));
  key(Qt::Key_Equal, Qt::ControlModifier);
  expectScaled(fitting(1.75));
  key(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  expectScaled(fitting(1.5));
  for (int i = 0; i < 10; ++i) key(Qt::Key_Plus, Qt::ControlModifier);
  expectScaled(fitting(3.0));
  key(Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier);
  expectScaled(1.0);
  EXPECT_EQ(box(0, 0)->Text(), "");
}

// In the mode box the keys scale the window and type nothing: no mode
// change, the grid kept.
TEST_F(WindowScaleTest, TheModeBoxTypesNothingForTheKeys) {
  ModalBoxes boxes;
  click(box(4, 4));
  type("16");  // right, praised on the way to the mode box
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  click(form().cbxMode);
  ASSERT_EQ(focused(), form().cbxMode);
  ASSERT_EQ(boxes.seen().size(), 1U);
  key(Qt::Key_Plus, Qt::ControlModifier);
  key(Qt::Key_0, Qt::ControlModifier);
  key(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
  expectScaled(fitting(1.25));
  EXPECT_EQ(focused(), form().cbxMode);
  EXPECT_EQ(form().cbxMode->Text(), "Multiplication");
  EXPECT_EQ(form().cbxMode->ItemIndex(), 0);
  EXPECT_EQ(box(4, 4)->Text(), "16") << "no mode change emptied the grid";
  EXPECT_EQ(boxes.seen().size(), 1U);
}

// While a message box is open the keys do nothing, sent to the box or to
// the window behind it.
TEST_F(WindowScaleTest, TheKeysDoNothingWhileAMessageBoxIsOpen) {
  ModalBoxes boxes;
  boxes.onBox = [&](QWidget* open) {
    QTest::keyClick(open, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(form().Handle(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(box(2, 2)->Handle(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(form().Scale(), 1.0);
  };
  click(box(2, 2));
  type("5");  // wrong
  key(Qt::Key_Tab);
  ASSERT_EQ(boxes.seen().size(), 1U);
  expectScaled(1.0);
  EXPECT_EQ(focused(), box(2, 2));
}

// A box focused at a step wears its frame where the step put it: at its
// right edge and just above the next row's box, which covers its bottom.
TEST_F(WindowScaleTest, TheFocusedBoxIsFramedWhereTheStepPutsIt) {
  click(box(3, 2));
  key(Qt::Key_Plus, Qt::ControlModifier);
  key(Qt::Key_Plus, Qt::ControlModifier);
  ASSERT_GT(form().Scale(), 1.0);
  QWidget* edit = box(3, 2)->Handle();
  const QImage focusedLook = edit->grab().toImage();
  key(Qt::Key_Tab);
  ASSERT_NE(focused(), box(3, 2));
  const QImage unfocusedLook = edit->grab().toImage();
  const int bottom = box(3, 3)->Handle()->geometry().top() - edit->geometry().top() - 1;
  for (const QPoint at : {QPoint(edit->width() - 1, edit->height() / 2),
                          QPoint(edit->width() / 2, bottom), QPoint(edit->width() / 2, 0)}) {
    EXPECT_GE(ContrastRatio(focusedLook.pixelColor(at), unfocusedLook.pixelColor(at)), 3.0)
        << at.x() << "," << at.y();
  }
}

}  // namespace
