// SPDX-License-Identifier: GPL-3.0-or-later
// The focused box's frame, painted (focusmark.cpp).
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

// The part of widget that the siblings stacked over it leave showing, in its
// own coordinates: a box's neighbour in the next row covers its bottom pixel.
QRect UncoveredRect(const QWidget* widget);

// What marks the focused box so that a child finds it at a glance: a frame
// of two pixels in place of the box's own border, in the desktop's highlight
// where it can be. Each of its lines (the outer and the inner one, of the
// top and left sides and of the bottom and right ones, as the border's) takes the highlight's hue
// at the lightness nearest the highlight's that differs 3:1 from what the box shows there without
// the focus (WCAG 2.4.13: the focused look differs that much from the unfocused one at the same
// pixels) and, where it can too, from what is beside it: the window outside, the box's own colour
// inside (WCAG 1.4.11).
class FocusMark {
 public:
  // Paints the frame along the inside of `frame` of the widget; `unfocused`
  // paints what the widget shows there without the focus, on its own colour.
  void paint(QPainter& painter, const QWidget& widget, const QRect& frame,
             const std::function<void(QPainter&)>& unfocused);

 private:
  // Painted again at every blink of the caret: the colours are worked out
  // once for the palettes, size and place they stand between.
  struct Made {
    qint64 palette, around;
    const void* style;
    QSize size;
    QRect frame;
    qreal ratio;
    QImage marked;  // the frame, each device pixel in its colour, the rest clear
  };
  std::optional<Made> made_;
};
