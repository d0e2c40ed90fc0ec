// The pupil at the keyboard and mouse: real key presses and clicks on the
// window, real message boxes read and closed by keystrokes.
#include "gwmain_fixture.h"

namespace {

QColor baseOf(TEdit* edit) { return edit->Handle()->palette().color(QPalette::Base); }

class PupilTest : public MainFormTest {};

TEST_F(PupilTest, RightAnswerByTabColoursPraisesAndMovesOn) {
  ModalBoxes boxes;
  click(box(3, 4));
  type("12");
  key(Qt::Key_Tab);
  ASSERT_EQ(boxes.seen().size(), 1U);
  EXPECT_EQ(boxes.seen()[0].caption, "Information");
  EXPECT_EQ(baseOf(box(3, 4)), QColor(0, 255, 0));
  EXPECT_EQ(focused(), box(4, 4));
}

TEST_F(PupilTest, WrongAnswerKeepsFocusAndSelectsText) {
  ModalBoxes boxes;
  click(box(3, 4));
  type("13");
  key(Qt::Key_Tab);
  ASSERT_EQ(boxes.texts(), std::vector<QString>{"Please try again."});
  EXPECT_EQ(focused(), box(3, 4));
  EXPECT_EQ(lineEdit(box(3, 4))->selectedText(), "13");
}

TEST_F(PupilTest, UnreadableTextIsReportedWithThePeriod) {
  ModalBoxes boxes;
  type("abc");
  key(Qt::Key_Tab);
  ASSERT_EQ(boxes.seen().size(), 1U);
  EXPECT_EQ(boxes.seen()[0].text, "'abc' is not a valid integer value.");
  EXPECT_EQ(focused(), box(0, 0));
  EXPECT_EQ(lineEdit(box(0, 0))->selectedText(), "abc");
}

TEST_F(PupilTest, WrongAnswerLeftByClickKeepsTheFocus) {
  ModalBoxes boxes;
  type("5");
  click(box(5, 5), QPoint(20, 10));
  ASSERT_EQ(boxes.texts(), std::vector<QString>{"Please try again."});
  EXPECT_EQ(focused(), box(0, 0));
}

TEST_F(PupilTest, RightAnswerLeftByClickGoesToTheClickedBox) {
  ModalBoxes boxes;
  type("0");
  click(box(5, 5), QPoint(20, 10));
  ASSERT_EQ(boxes.seen().size(), 1U);
  EXPECT_EQ(focused(), box(5, 5));
  EXPECT_FALSE(lineEdit(box(5, 5))->hasSelectedText());
}

TEST_F(PupilTest, TypingAIntoTheModeBoxSwitchesToAddition) {
  ModalBoxes boxes;
  type("7");
  key(Qt::Key_Backtab);
  ASSERT_EQ(boxes.texts(), std::vector<QString>{"Please try again."});
  lineEdit(box(0, 0))->clear();
  key(Qt::Key_Backtab);
  ASSERT_EQ(focused(), form().cbxMode);
  type("a");
  EXPECT_EQ(form().Mode(), dmAddition);
  EXPECT_EQ(form().lblModeSymbol->Caption(), "+");
  EXPECT_EQ(form().Caption(), "Wizzy's Numberthon - In ADDITION Mode");
  EXPECT_EQ(focused(), box(0, 0));
}

}  // namespace
