// SPDX-License-Identifier: GPL-3.0-or-later
// Checks on a control's drawn text that hold in any font set.
#include "drawn_text.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTextOption>
#include <QWidget>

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

QImage DrawnAlone(const QString& text, const QLabel* label, const QImage& like) {
  QImage image(like.size(), QImage::Format_ARGB32_Premultiplied);
  // Set before painting starts, so that the font scales as on the screen: at ratio 2, an image 200
  // pixels wide is 100 units wide to the painter.
  image.setDevicePixelRatio(like.devicePixelRatio());
  image.fill(label->window()->palette().color(QPalette::Window));
  QPainter painter(&image);
  painter.setFont(label->font());
  painter.setPen(label->palette().color(QPalette::WindowText));
  QTextOption leftToRight(Qt::AlignLeft | Qt::AlignTop);
  leftToRight.setTextDirection(Qt::LeftToRight);
  leftToRight.setWrapMode(QTextOption::NoWrap);
  painter.drawText(QRectF(QPointF(0, 0), image.deviceIndependentSize()), text, leftToRight);
  return image;
}

QImage FirstLineOf(QLabel* message) {
  const QSize band(message->width(), message->fontMetrics().lineSpacing());
  return message->grab(QRect(QPoint(0, 0), band))
      .toImage()
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
