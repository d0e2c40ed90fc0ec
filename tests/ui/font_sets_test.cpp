// SPDX-License-Identifier: GPL-3.0-or-later
// The window in one font set a family's desktop may have (CTest runs this
// program once per set, FONTCONFIG_FILE naming it, and at several scale
// factors), in each desktop palette: every label and every line of a message
// box shows its text whole, its ink inside the control. Fonts differ from set
// to set, so a control is only compared with itself drawn with room to spare.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <ostream>
#include <string>
#include <tuple>

#include "drawn_text.h"
#include "gwmain_fixture.h"
#include "palettes.h"

namespace {

// The font files the set is made of (GRIDWISE_FONT_SET_NEEDS, separated by
// colons): without one of them installed, the set cannot be tried.
QString MissingFontFile() {
  for (const QString& file : qEnvironmentVariable("GRIDWISE_FONT_SET_NEEDS").split(u':'))
    if (!file.isEmpty() && !QFileInfo::exists(file)) return file;
  return {};
}

// In each of the desktop palettes: light, dark, high contrast.
class FontSetTest : public MainFormTest {
 protected:
  void SetUp() override {
    if (const QString missing = MissingFontFile(); !missing.isEmpty())
      GTEST_SKIP() << "font set not installed: no " << missing.toStdString()
                   << " (scripts/install-deps test installs it)";
    saved_ = QApplication::palette();
    QApplication::setPalette(NamedPalette(paletteName()));
    MainFormTest::SetUp();
  }
  void TearDown() override {
    MainFormTest::TearDown();
    QApplication::setPalette(saved_);
  }
  [[nodiscard]] virtual const char* paletteName() const = 0;

 private:
  QPalette saved_;
};

const char* const kPalettes[] = {"light", "dark", "high_contrast"};

class FontSetLabelTest : public FontSetTest, public testing::WithParamInterface<const char*> {
  [[nodiscard]] const char* paletteName() const override { return GetParam(); }
};

TEST_P(FontSetLabelTest, EveryLabelShowsItsTextWhole) {
  int labels = 0;
  for (int i = 0; i < form().ComponentCount(); ++i) {
    auto* label = dynamic_cast<TLabel*>(form().Components(i));
    if (label == nullptr) continue;
    ++labels;
    EXPECT_TRUE(ShowsItsTextWhole(label->Handle())) << label->Name();
  }
  EXPECT_GT(labels, 0);
}

struct MessageCase {
  const char* name;
  QString typed;  // into the box at column 2, row 3 (2 x 3 = 6), then Tab
  friend void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }
};

const MessageCase kMessages[] = {
    {"Descenders", "gg"},  // "'gg' is not a valid integer value."
    {"RightToLeft", QString(QChar(0x05D0)) + QChar(0x05D1)},
    {"TryAgain", "7"},
    {"Praise", "6"},
};

INSTANTIATE_TEST_SUITE_P(Palettes, FontSetLabelTest, testing::ValuesIn(kPalettes),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

class FontSetMessageTest
    : public FontSetTest,
      public testing::WithParamInterface<std::tuple<MessageCase, const char*>> {
  [[nodiscard]] const char* paletteName() const override { return std::get<1>(GetParam()); }
};

TEST_P(FontSetMessageTest, ShowsEveryLineWhole) {
  const MessageCase& c = std::get<0>(GetParam());
  ModalBoxes boxes;
  int checked = 0;
  boxes.onBox = [&](QWidget* box) {
    auto* message = box->findChild<QLabel*>(QStringLiteral("message"));
    ASSERT_NE(message, nullptr);
    ++checked;
    EXPECT_TRUE(ShowsItsTextWhole(message)) << message->text().toStdString();
  };
  click(box(2, 3));
  QGuiApplication::clipboard()->setText(c.typed);
  key(Qt::Key_V, Qt::ControlModifier);
  key(Qt::Key_Tab);
  EXPECT_EQ(checked, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, FontSetMessageTest,
    testing::Combine(testing::ValuesIn(kMessages), testing::ValuesIn(kPalettes)),
    [](const testing::TestParamInfo<std::tuple<MessageCase, const char*>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

}  // namespace
