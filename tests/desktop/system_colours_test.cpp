// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's palette carries over to the system colours (a high-contrast
// or dark theme), while the mode colours stay as given.
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <cmath>
#include <vector>

#include "gwmain_fixture.h"
#include "palettes.h"
#include "vcl/qt/readable.h"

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

  static QPalette Light() { return LightPalette(); }
  static QPalette HighContrast() { return HighContrastPalette(); }
  static QPalette Dark() { return DarkPalette(); }

 private:
  QPalette saved_;
};

TEST_F(SystemColoursTest, ADarkPaletteReachesEveryControlButTheColouredBoxes) {
  const QColor lime = ColourOf(dmMultiplication);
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

// ---- contrast ----------------------------------------------------------------

// WCAG 2, computed here from the definition.
double Luminance(QRgb rgb) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}
double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The layer's luminance, channel by channel, is the definition's: each of
// the 256 values of red, green and blue alone, and every grey.
TEST(LuminanceTest, EveryChannelValueAsTheDefinitionGivesIt) {
  for (int value = 0; value < 256; ++value) {
    for (const QRgb rgb :
         {qRgb(value, 0, 0), qRgb(0, value, 0), qRgb(0, 0, value), qRgb(value, value, value)}) {
      EXPECT_DOUBLE_EQ(RelativeLuminance(QColor(rgb)), Luminance(rgb))
          << qRed(rgb) << ", " << qGreen(rgb) << ", " << qBlue(rgb);
    }
  }
}

// A text on the window: the widget that draws it, the palette role its text
// is drawn in and the widget whose Window or Base lies behind it.
struct ShownText {
  const char* what;
  QWidget* widget;
  QPalette::ColorRole textRole;
  QWidget* behind;
  QPalette::ColorRole backgroundRole;
  bool shaded = false;  // the style draws the background as a shade of the role's colour
};

class ContrastTest : public SystemColoursTest, public testing::WithParamInterface<const char*> {
 protected:
  QPalette palette() const { return NamedPalette(GetParam()); }
  std::vector<ShownText> texts() {
    QWidget* window = form().Handle();
    QLineEdit* modeText = lineEditOf(form().cbxMode);
    std::vector<ShownText> shown{
        {"right answer", box(3, 4)->Handle(), QPalette::Text, box(3, 4)->Handle(), QPalette::Base},
        {"plain box", box(5, 5)->Handle(), QPalette::Text, box(5, 5)->Handle(), QPalette::Base},
        {"mode box", modeText, QPalette::Text, modeText, QPalette::Base},
        {"Label1", form().Label1->Handle(), QPalette::WindowText, window, QPalette::Window},
        {"Label2", form().Label2->Handle(), QPalette::WindowText, window, QPalette::Window},
        {"symbol", form().lblModeSymbol->Handle(), QPalette::WindowText,
         form().lblModeSymbol->Handle(), QPalette::Window},
        {"row panel", form().Panel5->Handle(), QPalette::WindowText, form().Panel5->Handle(),
         QPalette::Window},
        {"header", form().hdr->Handle(), QPalette::ButtonText, form().hdr->Handle(),
         QPalette::Button, true},
    };
    return shown;
  }
  // The rendering of a text's widget, inside its frame: its most common
  // colour is the background, and its text is drawn in the text's colour.
  static void CheckRendering(const ShownText& text, QRgb expectedText, QRgb expectedBackground) {
    const QRect inside = text.widget->rect().adjusted(3, 3, -3, -3);
    const QImage image = text.widget->grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000U];
    QRgb commonest = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
      if (it.value() > counts.value(commonest)) commonest = it.key();
    if (text.shaded) {
      EXPECT_GE(Contrast(expectedText, commonest), 4.5)
          << text.what << ": " << std::hex << expectedText << " on the drawn " << commonest;
    } else {
      EXPECT_EQ(commonest, expectedBackground | 0xff000000U) << text.what << ": background drawn";
    }
    QRgb extreme = commonest;
    for (auto it = counts.begin(); it != counts.end(); ++it)
      if (Contrast(it.key(), expectedBackground) > Contrast(extreme, expectedBackground))
        extreme = it.key();
    // Glyph edges blend into the background; the strongest pixel is the text's colour.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 16; };
    EXPECT_TRUE(near(qRed(extreme), qRed(expectedText)) &&
                near(qGreen(extreme), qGreen(expectedText)) &&
                near(qBlue(extreme), qBlue(expectedText)))
        << text.what << ": the text is drawn in " << std::hex << extreme << ", not "
        << expectedText;
  }
};

TEST_P(ContrastTest, EveryTextIsReadableOnWhatIsBehindIt) {
  const QPalette desktop = palette();
  QApplication::setPalette(desktop);
  ModalBoxes boxes;
  // Each mode in the mode box's order, column 3, row 4 answered right in it.
  for (const TModeInfo& mode : kModes) {
    const int m = mode.ItemIndex;
    SCOPED_TRACE(testing::Message() << GetParam() << " palette, mode " << m);
    if (m > 0) {
      click(form().cbxMode);
      key(Qt::Key_Down);
      ASSERT_EQ(form().Mode(), mode.Mode);
    }
    click(box(3, 4));
    type(QString::number(mode.Fact(3, 4)));
    key(Qt::Key_Tab);
    ASSERT_EQ(box(3, 4)->Handle()->palette().color(QPalette::Base), ColourOf(mode.Mode));
    box(5, 5)->SetText("88");
    QApplication::processEvents();

    for (const ShownText& text : texts()) {
      const QRgb ink = text.widget->palette().color(text.textRole).rgb();
      const QRgb paper = text.behind->palette().color(text.backgroundRole).rgb();
      EXPECT_GE(Contrast(ink, paper), 4.5)
          << text.what << ": " << std::hex << ink << " on " << paper;
      CheckRendering(text, ink, paper);
    }
    if (std::string(GetParam()) == "light") {
      // The colours as specified: the desktop's text on the mode's colour,
      // navy and purple for the credits.
      EXPECT_EQ(box(3, 4)->Handle()->palette().color(QPalette::Text),
                desktop.color(QPalette::Text));
      EXPECT_EQ(form().Label1->Handle()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
      EXPECT_EQ(form().Label2->Handle()->palette().color(QPalette::WindowText),
                QColor(128, 0, 128));
      EXPECT_EQ(form().Handle()->palette().color(QPalette::Window),
                desktop.color(QPalette::Window));
    } else {
      // A coloured box draws dark text; a credit keeps its hue.
      EXPECT_LT(Luminance(box(3, 4)->Handle()->palette().color(QPalette::Text).rgb()), 0.2);
      EXPECT_EQ(form().Label1->Handle()->palette().color(QPalette::WindowText).hslHue(),
                QColor(0, 0, 128).hslHue());
      EXPECT_EQ(form().Label2->Handle()->palette().color(QPalette::WindowText).hslHue(),
                QColor(128, 0, 128).hslHue());
    }
  }
  // Back under the light palette, the specified colours again.
  QApplication::setPalette(Light());
  EXPECT_EQ(form().Label1->Handle()->palette().color(QPalette::WindowText), QColor(0, 0, 128));
  EXPECT_EQ(box(3, 4)->Handle()->palette().color(QPalette::Text), Light().color(QPalette::Text));
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, testing::Values("light", "dark", "high_contrast"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
