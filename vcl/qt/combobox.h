// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit widget behind the drop-down box, with its autocompletion and
// its one level of undo (combobox.cpp).
#pragma once

#include <QComboBox>
#include <QString>

#include "vcl/combobox.h"
#include "vcl/qt/controls.h"

class SingleUndoLineEdit;

class ComboWidget : public QComboBox, public ControlLink {
 public:
  ComboWidget(TComboBox* combo, QWidget* parent);
  // One typed character, by the box's autocompletion rules.
  void typeCharacter(const QString& character);
  void backspace();
  // Closing the list leaves the whole text selected, as a pick does.
  void hidePopup() override;
  // An item chosen as the pupil picks it from the list (an assistive
  // client's choice): selected and reported.
  void chooseItem(int index) { selectFromList(index); }

 protected:
  // Sees the keys of the open list.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // While the box has the focus, the focus mark the edit boxes wear.
  void paintEvent(QPaintEvent* event) override;

 private:
  FocusMark focusMark_;
  void clearSelectionKeepingText();
  // An item the pupil moved to in the open list: selected and reported.
  void selectFromList(int index);
  TComboBox* combo_;
  SingleUndoLineEdit* edit_;
  // Set while the box makes an edit of its own (held by a
  // QScopedValueRollback, so no early return leaves it set), which raises its
  // change itself: the toolkit's signals for it are not the pupil's.
  bool editing_ = false;
  bool movingInList_ = false;  // the list is handling an arrow key we passed on
};
