// SPDX-License-Identifier: GPL-3.0-or-later
// The drop-down box and its widget: an editable combo box that completes by
// the box's own rules, reports the pupil's changes only, and keeps one level
// of undo in its text.
#include "vcl/combobox.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "vcl/forms.h"
#include "vcl/qt/combobox.h"
#include "vcl/qt/focus.h"
#include "vcl/qt/singleundolineedit.h"

TComboBox::TComboBox(TComponent* AOwner, TWinControl* AParent)
    : TComboBox(AOwner, AParent, new ComboWidget(this, WidgetOf(AParent))) {}

TComboBox::TComboBox(TComponent* AOwner, TWinControl* AParent, ComboWidget* widget)
    : TWinControl(AOwner, AParent, widget, clWindow, true), FCombo(widget) {}

void TComboBox::SetItems(const std::vector<std::string>& items) {
  ComboWidget* combo = FCombo;
  QStringList list;
  for (const std::string& item : items) list << ToQt(item);
  combo->clear();
  combo->addItems(list);
  combo->setCurrentIndex(-1);  // adding the first item selects it; the box starts empty
}

std::vector<std::string> TComboBox::Items() const {
  const ComboWidget* combo = FCombo;
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(combo->count()));
  for (int i = 0; i < combo->count(); ++i) items.push_back(FromQt(combo->itemText(i)));
  return items;
}

int TComboBox::ItemIndex() const { return FCombo->currentIndex(); }
void TComboBox::SetItemIndex(int index) { FCombo->setCurrentIndex(index); }
std::string TComboBox::Text() const { return FromQt(FCombo->currentText()); }
void TComboBox::Change() { Application->Invoke(OnChange, this); }
void TComboBox::ColorChanged() { SetWidgetColor(Handle(), QPalette::Base, Color()); }

namespace {

// The open list's items as the box shows its text: each aligned by its own
// direction (a line edit aligns a text written right to left at the right,
// whatever the window's direction), and each row as tall as its text laid out
// in the fonts that draw it, a fallback font's descenders too, with a pixel
// to spare above and below.
class ListItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                               const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QTextLayout layout(index.data(Qt::DisplayRole).toString(), option.font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid())
      size.setHeight(std::max(size.height(), static_cast<int>(std::ceil(line.height())) + 4));
    return size;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment =
        (option->text.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
};

}  // namespace

ComboWidget::ComboWidget(TComboBox* combo, QWidget* parent)
    : QComboBox(parent), ControlLink(combo), combo_(combo), edit_(new SingleUndoLineEdit(this)) {
  // Made editable by being given its line edit (one level of undo, as the
  // boxes have): setEditable would first make one of the toolkit's own, and
  // a completer, only for both to be thrown away.
  setLineEdit(edit_);
  setCompleter(nullptr);  // the box completes by its own rules
  setInsertPolicy(QComboBox::NoInsert);
  setFocusPolicy(Qt::StrongFocus);  // no focus by the wheel: focus moves only our way
  // A drop would change the mode behind the pupil's back, as the boxes take none.
  setAcceptDrops(false);
  lineEdit()->setAcceptDrops(false);
  connect(this, &QComboBox::activated, this, [this](int) {
    if (!editing_) combo_->Change();
  });
  // The toolkit selects the item equal to the text when editing finishes
  // (focus leaving, Enter) and reports it as a pick; the item stays what the
  // last edit made it.
  QObject::disconnect(lineEdit(), QMetaMethod::fromSignal(&QLineEdit::editingFinished), this,
                      QMetaMethod());
  view()->installEventFilter(this);
  setItemDelegate(new ListItemDelegate(this));
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
    if (editing_) return;
    clearSelectionKeepingText();
    combo_->Change();
  });
}

void ComboWidget::clearSelectionKeepingText() {
  if (currentIndex() < 0) return;
  QLineEdit* edit = lineEdit();
  const QString text = edit->text();
  const int cursor = edit->cursorPosition();
  const QScopedValueRollback<bool> ownEdit(editing_, true);
  edit_->changeKeepingUndo([&] {
    setCurrentIndex(-1);  // blanks the text, which is the pupil's and stays
    edit->setText(text);
    edit->setCursorPosition(cursor);
  });
}

void ComboWidget::typeCharacter(const QString& character) {
  SingleUndoLineEdit* edit = edit_;
  const QString candidate = edit->hasSelectedText()
                                ? edit->text().left(edit->selectionStart()) + character
                                : edit->text() + character;
  for (int i = 0; i < count(); ++i) {
    const QString item = itemText(i);
    if (!item.startsWith(candidate, Qt::CaseInsensitive)) continue;
    const bool alreadySelected = currentIndex() == i;
    {
      const QScopedValueRollback<bool> ownEdit(editing_, true);
      const auto typed = static_cast<int>(candidate.size());
      edit->replace(0, static_cast<int>(edit->text().size()), item,
                    SingleUndoLineEdit::EditKind::Typing, typed);
      edit->changeKeepingUndo([&] {
        setCurrentIndex(i);
        edit->setSelection(typed, static_cast<int>(item.size()) - typed);
      });
    }
    if (!alreadySelected) combo_->Change();
    return;
  }
  {
    const QScopedValueRollback<bool> ownEdit(editing_, true);
    edit->replaceSelection(character, SingleUndoLineEdit::EditKind::Typing);
  }
  clearSelectionKeepingText();
  combo_->Change();
}

void ComboWidget::backspace() {
  {
    const QScopedValueRollback<bool> ownEdit(editing_, true);
    edit_->eraseBackward();
  }
  clearSelectionKeepingText();
  combo_->Change();
}

bool ComboWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != view() || event->type() != QEvent::KeyPress || movingInList_)
    return QComboBox::eventFilter(watched, event);
  const auto* press = static_cast<QKeyEvent*>(event);
  const bool arrow = press->key() == Qt::Key_Up || press->key() == Qt::Key_Down;
  if (!arrow || (press->modifiers() & Qt::AltModifier) != 0)
    return QComboBox::eventFilter(watched, event);
  // The list moves its highlight its own way (from where the pointer left
  // it, past the ends not at all); the item it lands on is the pupil's pick.
  movingInList_ = true;
  QCoreApplication::sendEvent(view(), event);
  movingInList_ = false;
  const int row = view()->currentIndex().row();
  if (row >= 0 && row != currentIndex()) selectFromList(row);
  return true;
}

void ComboWidget::selectFromList(int index) {
  {
    const QScopedValueRollback<bool> ownEdit(editing_, true);
    setCurrentIndex(index);
  }
  combo_->Change();
  if (combo_->Focused()) {
    lineEdit()->selectAll();
    return;
  }
  // A focus move away from the box closes its list. The text lost the focus
  // to the list, which keeps a selection; a box left keeps none.
  hidePopup();
  lineEdit()->deselect();
}

void ComboWidget::hidePopup() {
  QComboBox::hidePopup();
  if (combo_->Focused()) lineEdit()->selectAll();
}

void ComboWidget::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() &
                      (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == Qt::NoModifier;
  if (plain && event->key() == Qt::Key_Backspace) {
    backspace();
    return;
  }
  const QString text = event->text();
  if (plain && text.size() == 1 && text.at(0).isPrint()) {
    typeCharacter(text);
    return;
  }
  QComboBox::keyPressEvent(event);  // arrows, Delete, cut and paste, Tab
}

void ComboWidget::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

void ComboWidget::focusInEvent(QFocusEvent* event) {
  const SelectionLeftToTheFocus told(this);
  QComboBox::focusInEvent(event);
  NoteFocusArrival(combo_, event);
}

void ComboWidget::paintEvent(QPaintEvent* event) {
  QComboBox::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  focusMark_.paint(painter, *this, rect(), [this](QPainter& unfocused) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    // Not told the widget: the style would ask it whether it has the focus.
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &unfocused, nullptr);
  });
}
