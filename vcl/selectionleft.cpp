// SPDX-License-Identifier: GPL-3.0-or-later
// A focus's selection told to screen readers by the focus alone
// (qt/selectionleft.h).
#include "vcl/qt/selectionleft.h"

#include <QObject>
#include <QWidget>

const QWidget* SelectionLeftToTheFocus::gaining_ = nullptr;
QAccessible::UpdateHandler SelectionLeftToTheFocus::before_ = nullptr;

SelectionLeftToTheFocus::SelectionLeftToTheFocus(const QWidget* widget) {
  // No reader listening, or a focus-in inside another: nothing to hold back.
  if (!QAccessible::isActive() || gaining_ != nullptr) return;
  gaining_ = widget;
  holding_ = true;
  before_ = QAccessible::installUpdateHandler(&Tell);
}

SelectionLeftToTheFocus::~SelectionLeftToTheFocus() {
  if (!holding_) return;
  QAccessible::installUpdateHandler(before_);
  gaining_ = nullptr;
}

void SelectionLeftToTheFocus::Tell(QAccessibleEvent* event) {
  if (event->type() == QAccessible::TextSelectionChanged)
    for (const QObject* source = event->object(); source != nullptr; source = source->parent())
      if (source == gaining_) return;
  // Anything else goes on as without us.
  QAccessible::installUpdateHandler(before_);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&Tell);
}
