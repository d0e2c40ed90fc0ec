// SPDX-License-Identifier: GPL-3.0-or-later
// What the controls look like, read from their pixels under each style the
// toolkit offers here: the edit's sunken border and the header's pressed
// section, both the two-pixel sunken edge (dark top and left, light bottom
// and right) whatever the style draws itself, and the focused edit's frame
// in its place, differing enough from it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "test_form.h"
#include "vcl/qt/readable.h"

namespace {

constexpr const char* kDescription = R"(object frmLook: TfrmTest
  ClientWidth = 200
  ClientHeight = 90
  object hdr: THeaderControl
    Left = 0
    Top = 0
    Width = 120
    Height = 17
    Sections = <
      item
        Alignment = taCenter
        Text = '0'
        Width = 40
      end
      item
        Alignment = taCenter
        Text = '1'
        Width = 40
      end
      item
        Alignment = taCenter
        Text = '2'
        Width = 40
      end>
  end
  object edtPlain: TEdit
    Left = 8
    Top = 30
    Width = 60
    Height = 21
    TabOrder = 0
    Text = '42'
  end
  object edtLime: TEdit
    Left = 80
    Top = 30
    Width = 60
    Height = 21
    TabOrder = 1
    Color = clLime
  end
end
)";

// A colour as it reads in failure messages, "#rrggbb"; pixels and palette
// entries compare at the screen's eight bits.
std::string Rgb(const QColor& colour) { return colour.name().toStdString(); }

// The sunken edge's colours, outermost first, as a control's palette gives them.
struct SunkenEdge {
  std::string topLeftOuter, topLeftInner, bottomRightOuter, bottomRightInner;
  explicit SunkenEdge(const QPalette& palette)
      : topLeftOuter(Rgb(palette.color(QPalette::Dark))),
        topLeftInner(Rgb(palette.color(QPalette::Shadow))),
        bottomRightOuter(Rgb(palette.color(QPalette::Light))),
        bottomRightInner(Rgb(palette.color(QPalette::Midlight))) {}
};

// Checks the two-pixel sunken edge of the rectangle in the image, at the
// middle of each side.
void ExpectSunken(const QImage& image, const QRect& rect, const SunkenEdge& edge) {
  const int midX = rect.center().x();
  const int midY = rect.center().y();
  const auto at = [&](int x, int y) { return Rgb(image.pixelColor(x, y)); };
  EXPECT_EQ(at(midX, rect.top()), edge.topLeftOuter) << "top";
  EXPECT_EQ(at(midX, rect.top() + 1), edge.topLeftInner) << "top, inner";
  EXPECT_EQ(at(rect.left(), midY), edge.topLeftOuter) << "left";
  EXPECT_EQ(at(rect.left() + 1, midY), edge.topLeftInner) << "left, inner";
  EXPECT_EQ(at(midX, rect.bottom()), edge.bottomRightOuter) << "bottom";
  EXPECT_EQ(at(midX, rect.bottom() - 1), edge.bottomRightInner) << "bottom, inner";
  EXPECT_EQ(at(rect.right(), midY), edge.bottomRightOuter) << "right";
  EXPECT_EQ(at(rect.right() - 1, midY), edge.bottomRightInner) << "right, inner";
}

std::vector<std::string> AvailableStyles() {
  std::vector<std::string> styles;
  for (const QString& key : QStyleFactory::keys()) styles.push_back(key.toStdString());
  return styles;
}

class LookTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    originalStyle_ = QApplication::style()->name();
    QApplication::setStyle(QString::fromStdString(GetParam()));
    ASSERT_EQ(QApplication::style()->name().toLower(),
              QString::fromStdString(GetParam()).toLower());
    using F = TTestForm;
    form_ = std::make_unique<TTestForm>(
        kDescription,
        std::vector<F::TField>{F::Field<THeaderControl>("hdr"), F::Field<TEdit>("edtPlain"),
                               F::Field<TEdit>("edtLime")});
    form_->Load();
    form_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_->Handle()));
  }
  void TearDown() override {
    form_.reset();
    QApplication::setStyle(originalStyle_);
  }

  [[nodiscard]] QHeaderView* header() const {
    return static_cast<QHeaderView*>(form_->Get<THeaderControl>("hdr")->Handle());
  }
  [[nodiscard]] QImage headerPixels() const { return header()->grab().toImage(); }
  // Where a section lies in the header's pixels.
  [[nodiscard]] QRect section(int index) const {
    return {header()->sectionViewportPosition(index), 0, header()->sectionSize(index),
            header()->height()};
  }

  std::unique_ptr<TTestForm> form_;

 private:
  QString originalStyle_;
};

TEST_P(LookTest, EditHasTheSunkenBorderWhateverItsColour) {
  for (const char* name : {"edtPlain", "edtLime"}) {
    SCOPED_TRACE(name);
    // The focused box is framed instead: the other one has the focus.
    form_->Get<TEdit>(std::string_view(name) == "edtPlain" ? "edtLime" : "edtPlain")->SetFocus();
    QWidget* edit = form_->Get<TEdit>(name)->Handle();
    ASSERT_FALSE(edit->hasFocus());
    const QImage pixels = edit->grab().toImage();
    ExpectSunken(pixels, edit->rect(), SunkenEdge(edit->palette()));
    EXPECT_EQ(Rgb(pixels.pixelColor(edit->width() / 2, 3)),
              Rgb(edit->palette().color(QPalette::Base)))
        << "inside the border, the box's colour";
  }
}

// The focused box's two-pixel frame takes the place of the sunken border,
// whatever the style draws: all round, every pixel of it differs by 3:1 from
// the border's there (WCAG 2.4.13), and its inside keeps the box's colour.
TEST_P(LookTest, FocusedEditIsFramedWhateverItsColour) {
  for (const char* name : {"edtPlain", "edtLime"}) {
    SCOPED_TRACE(name);
    TEdit* const control = form_->Get<TEdit>(name);
    QWidget* edit = control->Handle();
    form_->Get<TEdit>(std::string_view(name) == "edtPlain" ? "edtLime" : "edtPlain")->SetFocus();
    const QImage unfocused = edit->grab().toImage();
    control->SetFocus();
    ASSERT_TRUE(edit->hasFocus());
    const QImage focused = edit->grab().toImage();
    const QRect rect = edit->rect();
    for (int y = 0; y < rect.height(); ++y)
      for (int x = 0; x < rect.width(); ++x) {
        const int edge = std::min({x, y, rect.width() - 1 - x, rect.height() - 1 - y});
        if (edge >= 2) continue;
        EXPECT_GE(ContrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y)), 3.0)
            << Rgb(focused.pixelColor(x, y)) << " in place of " << Rgb(unfocused.pixelColor(x, y))
            << " at " << x << "," << y;
      }
    EXPECT_EQ(Rgb(focused.pixelColor(rect.right() - 3, 3)),
              Rgb(edit->palette().color(QPalette::Base)))
        << "inside the frame, the box's colour";
  }
}

TEST_P(LookTest, HeaderSectionIsSunkenWhilePressed) {
  const QImage before = headerPixels();
  const QRect pressed = section(1);
  QTest::mousePress(header()->viewport(), Qt::LeftButton, Qt::NoModifier, pressed.center());
  const QImage held = headerPixels();
  ExpectSunken(held, pressed, SunkenEdge(header()->palette()));
  for (const int other : {0, 2}) {
    const QRect rect = section(other);
    EXPECT_EQ(held.copy(rect), before.copy(rect)) << "section " << other << " is not pressed";
  }

  QTest::mouseRelease(header()->viewport(), Qt::LeftButton, Qt::NoModifier, pressed.center());
  EXPECT_EQ(headerPixels().copy(pressed), before.copy(pressed)) << "released, it looks as before";
}

// A press on a divider starts resizing; no section looks pressed.
TEST_P(LookTest, PressOnADividerPressesNoSection) {
  const QImage before = headerPixels();
  const QPoint divider(section(1).left(), header()->height() / 2);
  QTest::mousePress(header()->viewport(), Qt::LeftButton, Qt::NoModifier, divider);
  EXPECT_EQ(headerPixels(), before);
  QTest::mouseRelease(header()->viewport(), Qt::LeftButton, Qt::NoModifier, divider);
}

INSTANTIATE_TEST_SUITE_P(Styles, LookTest, testing::ValuesIn(AvailableStyles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

}  // namespace
