// SPDX-License-Identifier: GPL-3.0-or-later
// The frame that marks the focused box, and where on the box it can show.
#include "vcl/qt/focusmark.h"

#include <QObject>
#include <QWidget>

#include "vcl/qt/readable.h"

QRect UncoveredRect(const QWidget* widget) {
  QRect shown = widget->geometry();
  const QObjectList& siblings = widget->parentWidget()->children();
  for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
    const auto* sibling = qobject_cast<const QWidget*>(siblings.at(i));
    if (sibling == nullptr || sibling->isWindow() || sibling->isHidden()) continue;
    const QRect over = sibling->geometry() & shown;
    if (over.isEmpty()) continue;
    if (over.left() <= shown.left() && over.right() >= shown.right()) {
      if (over.bottom() >= shown.bottom())
        shown.setBottom(over.top() - 1);
      else if (over.top() <= shown.top())
        shown.setTop(over.bottom() + 1);
    } else if (over.top() <= shown.top() && over.bottom() >= shown.bottom()) {
      if (over.right() >= shown.right())
        shown.setRight(over.left() - 1);
      else if (over.left() <= shown.left())
        shown.setLeft(over.right() + 1);
    }
  }
  return shown.translated(-widget->pos());
}

void FocusMark::paint(QPainter& painter, const QWidget& widget, const QRect& frame) {
  constexpr int kWidth = 2;
  const QColor highlight = widget.palette().color(QPalette::Active, QPalette::Highlight);
  const QColor inside = widget.palette().color(QPalette::Base);
  const QWidget* around = widget.parentWidget() != nullptr ? widget.parentWidget() : &widget;
  const QColor outside = around->palette().color(QPalette::Window);
  if (!made_ || made_->highlight != highlight.rgb() || made_->inside != inside.rgb() ||
      made_->outside != outside.rgb())
    made_ = Colours{highlight.rgb(), inside.rgb(), outside.rgb(),
                    NearestMarkColor(highlight, inside, outside).rgb()};
  const QColor mark = QColor::fromRgb(made_->mark);
  painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), kWidth), mark);
  painter.fillRect(QRect(frame.left(), frame.bottom() - kWidth + 1, frame.width(), kWidth), mark);
  painter.fillRect(QRect(frame.left(), frame.top(), kWidth, frame.height()), mark);
  painter.fillRect(QRect(frame.right() - kWidth + 1, frame.top(), kWidth, frame.height()), mark);
}
