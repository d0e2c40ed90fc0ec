// SPDX-License-Identifier: GPL-3.0-or-later
// The message as a box shows it, a line at a time (see qt/messagelabel.h).
#include "vcl/qt/messagelabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cmath>

MessageLabel::MessageLabel(const QString& text, int wrapWidth, int maxHeight,
                           Qt::LayoutDirection direction, QWidget* parent)
    : QLabel(parent),
      // Whole pixels that hold a whole line: a font whose leading is
      // negative (Tahoma) spaces its lines closer than they are high.
      rowHeight_(static_cast<int>(std::ceil(
          std::max(QFontMetricsF(font()).lineSpacing(), QFontMetricsF(font()).height())))),
      ascent_(QFontMetricsF(font()).ascent()),
      direction_(direction),
      wrapped_(text, font(), wrapWidth, direction) {
  setObjectName(QStringLiteral("message"));
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setText(text);
  int maxRows = std::max(1, maxHeight / rowHeight_);
  const std::vector<WrappedText::Line>& first = wrapped_.lines(maxRows + 1);
  FitRowsToInk(first);
  maxRows = std::max(1, maxHeight / rowHeight_);
  if (first.size() <= static_cast<std::size_t>(maxRows) && wrapped_.complete()) {
    qreal widest = 0;
    for (const WrappedText::Line& line : first) {
      QTextLayout layout;
      wrapped_.LayOut(line, layout);
      widest = std::max(widest, layout.lineAt(0).naturalTextWidth());
    }
    const int width = std::min(wrapWidth, static_cast<int>(std::ceil(widest)));
    // The toolkit's label reads the same from its word-wrap property.
    setWordWrap(width >= wrapWidth || first.size() > 1);
    size_ = QSize(width, rowHeight_ * static_cast<int>(first.size()));
  } else {
    // More than fits: the text is wrapped to leave room for a scroll bar.
    bar_ = new QScrollBar(Qt::Vertical, this);
    bar_->setObjectName(QStringLiteral("messageScrollBar"));
    bar_->setFocusPolicy(Qt::NoFocus);
    const int barWidth = bar_->sizeHint().width();
    wrapped_ = WrappedText(text, font(), wrapWidth - barWidth, direction);
    rows_ = maxRows;
    size_ = QSize(wrapWidth, rowHeight_ * rows_);
    // At the end of the lines, where they do not start.
    bar_->setGeometry(direction == Qt::RightToLeft ? 0 : wrapWidth - barWidth, 0, barWidth,
                      size_.height());
    bar_->setPageStep(rows_);
    bar_->setSingleStep(1);
    connect(bar_, &QScrollBar::valueChanged, this, [this] { update(); });
    wrapped_.lines(static_cast<std::size_t>(rows_));
    UpdateRange();
    // The rest is wrapped while the pupil reads, a slice at a time, so
    // the scroll bar comes to know the text's true length.
    connect(&rest_, &QTimer::timeout, this, [this] { WrapSome(); });
    rest_.start(0);
  }
  setWordWrap(bar_ != nullptr || wordWrap());
  setFixedSize(size_);
}

QStringList MessageLabel::Lines() {
  QStringList result;
  const std::vector<WrappedText::Line>& lines = wrapped_.all();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const qsizetype end = i + 1 < lines.size() ? lines[i + 1].start : wrapped_.text().size();
    result << wrapped_.text().mid(lines[i].start, end - lines[i].start);  // with its break
  }
  if (bar_ != nullptr) UpdateRange();
  return result;
}

void MessageLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const int top = bar_ != nullptr ? bar_->value() : 0;
  const int rows = bar_ != nullptr ? rows_ + 1 : static_cast<int>(wrapped_.found().size());
  const auto first = static_cast<std::size_t>(top);
  const std::vector<WrappedText::Line>& lines =
      wrapped_.lines(first + static_cast<std::size_t>(rows));
  for (int row = 0; row < rows && first + static_cast<std::size_t>(row) < lines.size(); ++row) {
    QTextLayout layout;
    wrapped_.LayOut(lines[first + static_cast<std::size_t>(row)], layout);
    // On the box font's baseline: a character it lacks (an invisible
    // isolate mark too) comes from another font, whose taller ascent
    // would push the line down out of its row. A right-to-left line
    // starts at the right edge.
    const qreal x =
        direction_ == Qt::RightToLeft ? width() - layout.lineAt(0).naturalTextWidth() : 0;
    layout.draw(&painter, QPointF(x, row * rowHeight_ + ascent_ - layout.lineAt(0).ascent()));
  }
  if (bar_ != nullptr) UpdateRange();
}

void MessageLabel::wheelEvent(QWheelEvent* event) {
  if (bar_ != nullptr) QApplication::sendEvent(bar_, event);
}

void MessageLabel::WrapSome() {
  QElapsedTimer slice;
  slice.start();
  while (!wrapped_.complete() && slice.elapsed() < 8) wrapped_.WrapOne();
  if (wrapped_.complete()) rest_.stop();
  UpdateRange();
}

void MessageLabel::UpdateRange() {
  const auto found = static_cast<double>(wrapped_.found().size());
  double total = found;
  if (!wrapped_.complete() && wrapped_.wrappedUpTo() > 0)
    total += static_cast<double>(wrapped_.text().size() - wrapped_.wrappedUpTo()) * found /
             static_cast<double>(wrapped_.wrappedUpTo());
  const int maximum = static_cast<int>(std::min(total - rows_, double{INT_MAX}));
  if (bar_->maximum() != std::max(0, maximum)) bar_->setMaximum(std::max(0, maximum));
}

void MessageLabel::FitRowsToInk(const std::vector<WrappedText::Line>& lines) {
  qreal above = ascent_;
  qreal below = rowHeight_ - ascent_;
  for (const WrappedText::Line& line : lines) {
    QTextLayout layout;
    wrapped_.LayOut(line, layout);
    const qreal baseline = layout.lineAt(0).ascent();
    for (QGlyphRun run : layout.glyphRuns()) {
      run.setBoundingRect({});  // the line's box, which the layout sets: the glyphs' own instead
      const QRectF ink = run.boundingRect();
      if (ink.isEmpty()) continue;
      above = std::max(above, baseline - ink.top());
      below = std::max(below, ink.bottom() - baseline);
    }
  }
  const auto extraAbove = static_cast<int>(std::ceil(above - ascent_));
  const auto extraBelow = static_cast<int>(std::ceil(below - (rowHeight_ - ascent_)));
  ascent_ += extraAbove;
  rowHeight_ += extraAbove + extraBelow;
}
