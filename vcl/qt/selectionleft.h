// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader told of a focus's selection by the focus alone
// (selectionleft.cpp).
#pragma once

#include <QAccessible>

class QWidget;

// The toolkit selects a box's whole text as it gives it the focus, before it
// tells screen readers of the focus: a reader told of the selection first
// says the text, then the box with its text again. While one lives, the
// selection is left for the focus to tell: a change of selection in the
// widget (or its inner line edit) reaches no reader.
class SelectionLeftToTheFocus {
 public:
  explicit SelectionLeftToTheFocus(const QWidget* widget);
  ~SelectionLeftToTheFocus();
  SelectionLeftToTheFocus(const SelectionLeftToTheFocus&) = delete;
  SelectionLeftToTheFocus& operator=(const SelectionLeftToTheFocus&) = delete;

 private:
  static void Tell(QAccessibleEvent* event);
  bool holding_ = false;
  static const QWidget* gaining_;
  static QAccessible::UpdateHandler before_;
};
