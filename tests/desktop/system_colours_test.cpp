// The desktop's palette carries over to the system colours (a high-contrast
// or dark theme), while the mode colours stay as given.
#include <QPalette>

#include "gwmain_fixture.h"

namespace {

class SystemColoursTest : public MainFormTest {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    MainFormTest::SetUp();
  }
  void TearDown() override {
    QApplication::setPalette(saved_);
    MainFormTest::TearDown();
  }

  static QPalette Dark() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x28));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Text, QColor(0xff, 0xff, 0x80));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::ButtonText, Qt::white);
    return dark;
  }

 private:
  QPalette saved_;
};

TEST_F(SystemColoursTest, ADarkPaletteReachesEveryControlButTheColouredBoxes) {
  const QColor lime(0, 255, 0);
  ModalBoxes boxes;
  click(box(3, 4));
  type("12");  // right: the box turns lime
  key(Qt::Key_Tab);
  ASSERT_EQ(box(3, 4)->Handle()->palette().color(QPalette::Base), lime);

  const QPalette dark = Dark();
  QApplication::setPalette(dark);

  const QPalette empty = box(5, 5)->Handle()->palette();
  EXPECT_EQ(empty.color(QPalette::Base), dark.color(QPalette::Base));
  EXPECT_EQ(empty.color(QPalette::Text), dark.color(QPalette::Text));
  EXPECT_EQ(box(3, 4)->Handle()->palette().color(QPalette::Base), lime);
  EXPECT_EQ(form().Handle()->palette().color(QPalette::Window), dark.color(QPalette::Window));
  EXPECT_EQ(form().pnl0->Handle()->palette().color(QPalette::Window), dark.color(QPalette::Window));
  EXPECT_EQ(form().cbxMode->Handle()->palette().color(QPalette::Base), dark.color(QPalette::Base));

  // Boxes cleared by a mode change take the palette now in force.
  click(box(0, 0));
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  key(Qt::Key_Down);
  EXPECT_EQ(box(3, 4)->Handle()->palette().color(QPalette::Base), dark.color(QPalette::Base));
}

}  // namespace
