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
  for (const int size : {16, 32, 48, 256}) {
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

}  // namespace
