// SPDX-License-Identifier: GPL-3.0-or-later
// Checks on a control's drawn text that hold in any font set.
#include "drawn_text.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include "vcl/qt/test_seam.h"

namespace {

// Turns widgets into images and judges them by their pixels, so no stored reference picture is
// needed. ShowsItsTextWhole grabs a control at its own size and again enlarged, then compares the
// ink of both. DrawnAlone and FirstLineOf return images in the same pixel format, so that a test
// can compare one with the other.
constexpr int kRoom = 20;  // pixels on each side of a control drawn with room to spare

// Both are needed: the bounds shrink when an outer edge is cut, and the count drops when ink is
// lost inside unchanged bounds.
struct Ink {
  QRect bounds;  // in device pixels
  int pixels = 0;
};

Ink InkOf(const QImage& image, QRgb background) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    // Reading a line as QRgb needs 32 bits per pixel, which the conversion in Grabbed ensures.
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] == background) continue;
      ++ink.pixels;
      // Uniting with the null rectangle it starts as gives just this pixel, so the first one needs
      // no special case.
      ink.bounds |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

QImage Grabbed(QWidget* control) {
  return control->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

testing::AssertionResult ShowsItsTextWhole(QWidget* control) {
  const QImage shown = Grabbed(control);
  const QSize size = control->size();
  const QSize minimum = control->minimumSize();
  const QSize maximum = control->maximumSize();
  // A widget's resize is held within its minimum and maximum, so a control of fixed size would not
  // grow unless these were lifted first.
  control->setMinimumSize(0, 0);
  control->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // Room is added on both sides: a control of 60x20 is drawn at 100x60.
  control->resize(size.grownBy(QMargins(kRoom, kRoom, kRoom, kRoom)));
  const QImage roomy = Grabbed(control);
  control->setMinimumSize(minimum);
  control->setMaximumSize(maximum);
  control->resize(size);

  // The far corner of the larger drawing is only background.
  const QRgb background = roomy.pixel(roomy.width() - 1, roomy.height() - 1);
  const Ink inShown = InkOf(shown, background);
  const Ink inRoomy = InkOf(roomy, background);
  // Must come before the comparison, since two empty drawings would count as equal.
  if (inRoomy.pixels == 0) return testing::AssertionFailure() << "no text drawn at all";
  // Sizes are compared rather than positions, because centred or right-aligned text moves when the
  // control grows.
  if (inShown.bounds.size() == inRoomy.bounds.size() && inShown.pixels == inRoomy.pixels)
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "text cut: " << inShown.bounds.width() << "x" << inShown.bounds.height()
         << " pixels of ink (" << inShown.pixels << ") in a control of " << size.width() << "x"
         << size.height() << ", " << inRoomy.bounds.width() << "x" << inRoomy.bounds.height()
         << " (" << inRoomy.pixels << ") drawn with room to spare";
}

namespace {

// The rows of an image that hold ink, its whole width.
QImage InkRows(const QImage& image, QRgb background) {
  const Ink ink = InkOf(image, background);
  if (ink.pixels == 0) return {};
  return image.copy(0, ink.bounds.top(), image.width(), ink.bounds.height());
}

}  // namespace

QImage DrawnAlone(const QString& text, const QLabel* label, const QImage& like,
                  Qt::LayoutDirection direction) {
  // Room above and below for marks that reach past the font's lines.
  const int room = like.height();
  QImage image(like.width(), like.height() + 2 * room, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(like.devicePixelRatio());
  const QColor background = label->window()->palette().color(QPalette::Window);
  image.fill(background);
  {
    QPainter painter(&image);
    painter.setPen(label->palette().color(QPalette::WindowText));
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(text, label->font());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    // On the font's baseline, as a message box keeps its lines whatever font
    // draws a character its own lacks.
    const qreal width = image.deviceIndependentSize().width();
    const qreal x = direction == Qt::RightToLeft ? width - line.naturalTextWidth() : 0;
    const qreal top = room / image.devicePixelRatio();
    layout.draw(&painter, QPointF(x, top + QFontMetricsF(label->font()).ascent() - line.ascent()));
  }
  return InkRows(image, background.rgba());
}

QImage FirstLineOf(QLabel* message) {
  int rowHeight = TestSeam::MessageBoxRowHeight(message);
  if (rowHeight == 0) rowHeight = message->fontMetrics().lineSpacing();
  const QSize band(message->width(), rowHeight);
  const QImage line = message->grab(QRect(QPoint(0, 0), band))
                          .toImage()
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return InkRows(line, message->window()->palette().color(QPalette::Window).rgba());
}
