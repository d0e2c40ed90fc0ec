// SPDX-License-Identifier: GPL-3.0-or-later
// The message as a box shows it: its lines at the box's width, with a
// scroll bar when there are more than fit on the screen. The label keeps the
// whole text as it is, for screen readers and for copying.
#pragma once

#include <QLabel>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <vector>

#include "vcl/qt/messagetext.h"

class QPaintEvent;
class QScrollBar;
class QWheelEvent;

class MessageLabel : public QLabel {
 public:
  // Lines at most wrapWidth wide; no taller than maxHeight, else scrolled.
  MessageLabel(const QString& text, int wrapWidth, int maxHeight, Qt::LayoutDirection direction,
               QWidget* parent);

  [[nodiscard]] QSize sizeHint() const override { return size_; }
  [[nodiscard]] QSize minimumSizeHint() const override { return size_; }
  [[nodiscard]] int heightForWidth(int /*width*/) const override { return size_.height(); }

  // Every line of the text as it is broken, each with the paragraph break
  // that ends it, for the tests' reading.
  [[nodiscard]] QStringList Lines();
  [[nodiscard]] int TextWidth() const { return wrapped_.width(); }
  [[nodiscard]] int RowHeight() const { return rowHeight_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void WrapSome();
  // Lines not yet found are counted as the found ones run: characters per line.
  void UpdateRange();
  // Rows tall enough for the ink of the lines first shown: marks above and
  // below letters (Arabic vowels, Devanagari, Thai) may reach past the
  // font's ascent and descent. The baseline stays one for every row.
  void FitRowsToInk(const std::vector<WrappedText::Line>& lines);

  int rowHeight_;
  qreal ascent_;
  Qt::LayoutDirection direction_;
  WrappedText wrapped_;
  QSize size_;
  QScrollBar* bar_ = nullptr;
  int rows_ = 0;
  QTimer rest_;
};
