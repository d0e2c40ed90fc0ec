// SPDX-License-Identifier: GPL-3.0-or-later
// The focused box's frame, painted (focusmark.cpp).
#pragma once

#include <QPainter>
#include <QRect>
#include <QRgb>
#include <optional>

class QWidget;

// The part of widget that the siblings stacked over it leave showing, in its
// own coordinates: a box's neighbour in the next row covers its bottom pixel.
QRect UncoveredRect(const QWidget* widget);

// What marks the focused box so that a child finds it at a glance: a frame
// of two pixels in the desktop's highlight, made to stand out (3:1) from
// the box's own colour inside it and the window's around it.
class FocusMark {
 public:
  // Paints the frame along the inside of `frame` of the widget.
  void paint(QPainter& painter, const QWidget& widget, const QRect& frame);

 private:
  // Painted again at every blink of the caret: the colour is worked out
  // once for the colours it stands between.
  struct Colours {
    QRgb highlight, inside, outside, mark;
  };
  std::optional<Colours> made_;
};
