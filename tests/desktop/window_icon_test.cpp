// SPDX-License-Identifier: GPL-3.0-or-later
// The window carries the icon the desktop entry names: the installed SVG.
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "gwmain_fixture.h"

namespace {

TEST_F(MainFormTest, TheWindowShowsTheInstalledIcon) {
  const QIcon icon = form().Handle()->windowIcon();
  ASSERT_FALSE(icon.isNull());
  // Every size built into the program, drawn here from the packaged file,
  // so an icon left over from an older drawing fails.
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QSvgRenderer renderer(QStringLiteral(GRIDWISE_ICON_FILE));
    ASSERT_TRUE(renderer.isValid());
    QImage expected(size, size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    renderer.render(&painter);
    painter.end();
    const QImage shown =
        icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shown.size(), expected.size()) << size;
    EXPECT_EQ(shown, expected) << "at " << size << " px";
  }
}

TEST_F(MainFormTest, TheWindowSystemIsHandedTheSmallSizes) {
  const QList<QSize> expected{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
  EXPECT_EQ(form().Handle()->windowIcon().availableSizes(), expected);
}

TEST_F(MainFormTest, TheIconBetweenItsDrawnSizesIsTheNextLargerScaled) {
  const QIcon icon = form().Handle()->windowIcon();
  const QImage scaled = icon.pixmap(40, 40).toImage();
  ASSERT_EQ(scaled.size(), QSize(40, 40));
  const QImage expected =
      icon.pixmap(48, 48).toImage().scaled(40, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_EQ(scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace
