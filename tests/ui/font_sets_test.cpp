// SPDX-License-Identifier: GPL-3.0-or-later
// The window in one font set a family's desktop may have (CTest runs this
// program once per set, FONTCONFIG_FILE naming it, and at several scale
// factors), in each desktop palette: every label and every line of a message
// box shows its text whole, its ink inside the control. Fonts differ from set
// to set, so a control is only compared with itself drawn with room to spare.
// A set made for a script runs the window in a language written in it
// (GRIDWISE_FONT_SET_LANGUAGE, a locale), every message of it shown.
// The focused box wears a frame a child finds at a glance, whatever its verdict.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "drawn_text.h"
#include "drill/rndmstrs.h"
#include "gwmain_fixture.h"
#include "palettes.h"
#include "rtl/resstr.h"
#include "vcl/consts.h"
#include "vcl/dialogs.h"
#include "vcl/qt/readable.h"

namespace {

// The font files the set is made of (GRIDWISE_FONT_SET_NEEDS, separated by
// colons): without one of them installed, the set cannot be tried.
QString MissingFontFile() {
  for (const QString& file : qEnvironmentVariable("GRIDWISE_FONT_SET_NEEDS").split(u':'))
    if (!file.isEmpty() && !QFileInfo::exists(file)) return file;
  return {};
}

// The Debian package that installs a font file, by where it lies; the most
// specific place first.
QString PackageOf(const QString& file) {
  const std::pair<const char*, const char*> packages[] = {
      {"/usr/share/fonts/truetype/noto/NotoColorEmoji", "fonts-noto-color-emoji"},
      {"/usr/share/fonts/truetype/noto/NotoSansMono", "fonts-noto-mono"},
      {"/usr/share/fonts/truetype/noto/NotoMono", "fonts-noto-mono"},
      {"/usr/share/fonts/truetype/noto/", "fonts-noto-core"},
      {"/usr/share/fonts/opentype/noto/", "fonts-noto-cjk"},
      {"/usr/share/fonts/truetype/liberation2/", "fonts-liberation2"},
      {"/usr/share/fonts/opentype/cantarell/", "fonts-cantarell"},
      {"/usr/share/fonts/truetype/droid/", "fonts-droid-fallback"},
  };
  for (const auto& [place, package] : packages)
    if (file.startsWith(QLatin1String(place))) return QString::fromUtf8(package);
  return QStringLiteral("the package that has it");
}

// In each of the desktop palettes: light, dark, high contrast.
class FontSetTest : public MainFormTest {
 protected:
  void SetUp() override {
    if (const QString missing = MissingFontFile(); !missing.isEmpty())
      GTEST_SKIP() << "font set not installed: no " << missing.toStdString() << " (package "
                   << PackageOf(missing).toStdString()
                   << ", which scripts/install-deps test installs)";
    saved_ = QApplication::palette();
    QApplication::setPalette(NamedPalette(paletteName()));
    Application->LoadTranslations(speaksTheSetsLanguage() ? setsLanguage() : std::string("C"));
    MainFormTest::SetUp();
  }
  void TearDown() override {
    MainFormTest::TearDown();
    Application->LoadTranslations("C");
    QApplication::setPalette(saved_);
  }
  // The language the window speaks in this set: "C", the program's own, unless told.
  static std::string setsLanguage() {
    const QString language = qEnvironmentVariable("GRIDWISE_FONT_SET_LANGUAGE");
    return language.isEmpty() ? std::string("C") : language.toStdString();
  }
  [[nodiscard]] virtual const char* paletteName() const = 0;
  // Whether the window speaks the set's language, or its own.
  [[nodiscard]] virtual bool speaksTheSetsLanguage() const { return true; }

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

// Every text a message box shows in the set's language: the thirteen
// praises, the two other messages and the error report's.
TEST_P(FontSetLabelTest, EveryMessageOfTheLanguageShowsWhole) {
  std::vector<std::string> messages;
  messages.reserve(PraiseStrings.size() + 3);
  for (const std::string_view praise : PraiseStrings) messages.push_back(LoadPraise(praise));
  messages.push_back(LoadResString(STryAgain));
  messages.push_back(LoadResString(SUnknownMode));
  QString error = QString::fromStdString(LoadResString(SInvalidInteger));
  messages.push_back(error.replace(QStringLiteral("%s"), QStringLiteral("abc")).toStdString() +
                     LoadResString(SFullStop));
  if (setsLanguage() != "C") {
    EXPECT_NE(LoadResString(STryAgain), STryAgain.Text) << "no catalogue for " << setsLanguage();
  }
  ModalBoxes boxes;
  boxes.onBox = [&](QWidget* box) {
    auto* message = box->findChild<QLabel*>(QStringLiteral("message"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(ShowsItsTextWhole(message)) << message->text().toStdString();
  };
  for (const std::string& text : messages) MessageDlg(text, TMsgDlgType::mtInformation);
  EXPECT_EQ(boxes.seen().size(), messages.size());
}

// The mode box's open list, in the set's language: each item aligned as the
// box aligns its text (at the right for a text written right to left), and
// its ink, descenders too, clear of the list's border and of the next item.
TEST_P(FontSetLabelTest, TheModeListAlignsLikeItsTextAndHoldsItsInk) {
  key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(focused(), form().cbxMode);
  auto* combo = static_cast<QComboBox*>(form().cbxMode->Handle());
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QImage shown = list->window()->grab().toImage();
  const double ratio = shown.devicePixelRatio();
  const QPoint origin = list->viewport()->mapTo(list->window(), QPoint(0, 0));
  for (int row = 0; row < combo->count(); ++row) {
    const QString text = combo->itemText(row);
    SCOPED_TRACE(text.toStdString());
    const QRect item = list->visualRect(list->model()->index(row, 0)).translated(origin);
    const QRect device(QPoint(static_cast<int>(std::lround(item.left() * ratio)),
                              static_cast<int>(std::lround(item.top() * ratio))),
                       QPoint(static_cast<int>(std::lround((item.right() + 1) * ratio)) - 1,
                              static_cast<int>(std::lround((item.bottom() + 1) * ratio)) - 1));
    // The ink: what differs from the row's background (the most of its
    // pixels: the list's, or the highlight of the current item).
    std::vector<std::pair<QRgb, int>> counts;
    for (int y = device.top(); y <= device.bottom(); ++y)
      for (int x = device.left(); x <= device.right(); ++x) {
        const QRgb pixel = shown.pixel(x, y);
        auto found = std::find_if(counts.begin(), counts.end(),
                                  [pixel](const auto& count) { return count.first == pixel; });
        if (found == counts.end())
          counts.emplace_back(pixel, 1);
        else
          ++found->second;
      }
    const QColor background = QColor::fromRgb(
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
          return a.second < b.second;
        })->first);
    QRect ink;
    for (int y = device.top(); y <= device.bottom(); ++y)
      for (int x = device.left(); x <= device.right(); ++x)
        if (ContrastRatio(shown.pixelColor(x, y), background) > 1.5) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    const int before = ink.left() - device.left();
    const int after = device.right() - ink.right();
    if (text.isRightToLeft()) {
      EXPECT_LT(after, before) << "written right to left, aligned at the right";
    } else {
      EXPECT_LT(before, after) << "aligned at the left";
    }
    // Clear of its row's edges: nothing of it cut, nothing touching the next
    // item or, for the last, the list's border below it.
    EXPECT_GT(ink.top(), device.top()) << "its ink off its row's top";
    EXPECT_LT(ink.bottom(), device.bottom()) << "its ink, descenders too, off its row's bottom";
  }
  combo->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(
    Messages, FontSetMessageTest,
    testing::Combine(testing::ValuesIn(kMessages), testing::ValuesIn(kPalettes)),
    [](const testing::TestParamInfo<std::tuple<MessageCase, const char*>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

// ---- the focused box's frame ------------------------------------------------------

struct VerdictCase {
  std::string name;
  QString modeLetter;         // typed over the mode box's text; empty: multiplication
  std::optional<int> answer;  // right at column 3, row 2 in that mode; none: left blank
  QColor colour;              // the box's colour after it
  friend void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.name; }
};

// A box left blank, and one answered right in each mode of the table.
const std::vector<VerdictCase> kVerdicts = [] {
  std::vector<VerdictCase> verdicts{{"Blank", "", std::nullopt, QColor()}};
  for (const TModeInfo& mode : kModes)
    verdicts.push_back({std::string(mode.Item),
                        mode.ItemIndex == 0 ? QString() : ItemTextOf(mode.Mode).left(1).toLower(),
                        mode.Fact(3, 2), ColourOf(mode.Mode)});
  return verdicts;
}();

class FocusMarkTest : public FontSetTest,
                      public testing::WithParamInterface<std::tuple<VerdictCase, const char*>> {
  [[nodiscard]] const char* paletteName() const override { return std::get<1>(GetParam()); }
  // The mode letters it types are the program's own items'.
  [[nodiscard]] bool speaksTheSetsLanguage() const override { return false; }
};

// Device pixels of `shown` (a box's part that shows, in the window's
// pixels) within `thickness` of its edge: the 2-pixel perimeter's area.
int PerimeterArea(const QRect& shown, double thickness) {
  const double w = shown.width();
  const double h = shown.height();
  return static_cast<int>(
      std::lround(w * h - std::max(0.0, w - 2 * thickness) * std::max(0.0, h - 2 * thickness)));
}

// WCAG 2.4.13 on a control's part that shows (`shown`, in the window's
// device pixels): the focused look differs from the unfocused one, at the
// same pixels, by 3:1 or more on an area at least a 2-pixel perimeter's; its
// frame replaces the control's border, so it is the border it must differ
// from, not only the control's colour. And on each side, at its middle,
// every pixel of the frame differs so, and the frame's innermost stands out
// from the control's colour (WCAG 1.4.11).
void ExpectFocusAppearance(const QImage& focusedLook, const QImage& unfocusedLook,
                           const QRect& shown, double ratio, const QColor& inside) {
  const double thickness = 2 * ratio;
  const int band = static_cast<int>(std::ceil(thickness));
  int changed = 0;
  for (int y = shown.top(); y <= shown.bottom(); ++y)
    for (int x = shown.left(); x <= shown.right(); ++x) {
      const bool inBand = x < shown.left() + band || x > shown.right() - band ||
                          y < shown.top() + band || y > shown.bottom() - band;
      if (inBand &&
          ContrastRatio(focusedLook.pixelColor(x, y), unfocusedLook.pixelColor(x, y)) >= 3.0)
        ++changed;
    }
  EXPECT_GE(changed, PerimeterArea(shown, thickness))
      << "pixels that differ by 3:1 from the unfocused box, of " << shown.width() << " x "
      << shown.height();

  // Each side at its middle: every pixel of the frame differs by 3:1 from
  // the unfocused one there, and the innermost stands out from the box.
  const int midX = shown.center().x();
  const int midY = shown.center().y();
  const struct {
    const char* side;
    QPoint edge, step;
  } sides[] = {
      {"top", {midX, shown.top()}, {0, 1}},
      {"bottom", {midX, shown.bottom()}, {0, -1}},
      {"left", {shown.left(), midY}, {1, 0}},
      {"right", {shown.right(), midY}, {-1, 0}},
  };
  const int solid = static_cast<int>(thickness);  // a fractional frame ends in a blended pixel
  for (const auto& side : sides) {
    SCOPED_TRACE(side.side);
    for (int i = 0; i < solid; ++i) {
      const QPoint at = side.edge + i * side.step;
      const QColor now = focusedLook.pixelColor(at);
      const QColor before = unfocusedLook.pixelColor(at);
      EXPECT_GE(ContrastRatio(now, before), 3.0) << now.name().toStdString() << " in place of "
                                                 << before.name().toStdString() << " at " << i;
    }
    const QColor inner = focusedLook.pixelColor(side.edge + (solid - 1) * side.step);
    EXPECT_GE(ContrastRatio(inner, inside), 3.0)
        << inner.name().toStdString() << " on " << inside.name().toStdString();
  }
}

// The focused box differs enough from the unfocused one, whatever its verdict.
TEST_P(FocusMarkTest, TheFocusedBoxDiffersEnoughFromTheUnfocusedOne) {
  const VerdictCase& verdict = std::get<0>(GetParam());
  ModalBoxes boxes;  // the praise, closed
  if (!verdict.modeLetter.isEmpty()) {
    key(Qt::Key_Tab, Qt::ShiftModifier);  // to the mode box, its text selected
    type(verdict.modeLetter);
  }
  TEdit* const marked = box(3, 2);
  click(marked);
  if (verdict.answer) {
    type(QString::number(*verdict.answer));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Delete);  // the colour stays; no text or caret to step over
    ASSERT_EQ(boxes.seen().size(), 1U);
  }
  ASSERT_EQ(focused(), marked);
  QWidget* const edit = marked->Handle();
  const QColor boxColour = edit->palette().color(QPalette::Base);
  if (verdict.colour.isValid()) {
    EXPECT_EQ(boxColour, verdict.colour);
  }
  const QImage focusedLook = form().Handle()->grab().toImage();
  key(Qt::Key_Tab);
  ASSERT_NE(focused(), marked);
  const QImage unfocusedLook = form().Handle()->grab().toImage();
  const double ratio = focusedLook.devicePixelRatio();
  // A widget's edge in device pixels, rounded as the toolkit rounds it.
  const auto device = [ratio](double logical) {
    return static_cast<int>(std::lround(logical * ratio));
  };

  // What shows of the box: the next row's box covers its last pixel row.
  const QRect box = edit->geometry();
  const QRect shown(QPoint(device(box.left()), device(box.top())),
                    QPoint(device(box.right() + 1) - 1, device(box.bottom()) - 1));
  ExpectFocusAppearance(focusedLook, unfocusedLook, shown, ratio, boxColour);
  // Left without the focus, the box shows its colour inside its border again.
  EXPECT_EQ(unfocusedLook.pixelColor(shown.center()), boxColour);
}

// The mode box, entered by Shift+Tab from the first box, wears the same
// frame, which differs enough from the mode box without the focus.
class FocusedModeBoxTest : public FontSetLabelTest {};

TEST_P(FocusedModeBoxTest, WearsTheFrame) {
  key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(focused(), form().cbxMode);
  QWidget* const combo = form().cbxMode->Handle();
  const QImage focusedLook = form().Handle()->grab().toImage();
  key(Qt::Key_Tab);
  ASSERT_NE(focused(), form().cbxMode);
  const QImage unfocusedLook = form().Handle()->grab().toImage();
  const double ratio = focusedLook.devicePixelRatio();
  // A widget's edge in device pixels, rounded as the toolkit rounds it.
  const auto device = [ratio](double logical) {
    return static_cast<int>(std::lround(logical * ratio));
  };
  const QRect at = combo->geometry();
  const QRect shown(QPoint(device(at.left()), device(at.top())),
                    QPoint(device(at.right() + 1) - 1, device(at.bottom() + 1) - 1));
  ExpectFocusAppearance(focusedLook, unfocusedLook, shown, ratio,
                        combo->palette().color(QPalette::Base));
}

INSTANTIATE_TEST_SUITE_P(Palettes, FocusedModeBoxTest, testing::ValuesIn(kPalettes),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(
    Verdicts, FocusMarkTest,
    testing::Combine(testing::ValuesIn(kVerdicts), testing::ValuesIn(kPalettes)),
    [](const testing::TestParamInfo<std::tuple<VerdictCase, const char*>>& info) {
      return std::get<0>(info.param).name + "_" + std::get<1>(info.param);
    });

}  // namespace
