// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers see of the controls: the edit boxes and the drop-down
// box named by their form when a reader asks, their text read and edited as
// the toolkit's own widgets' is, each edit a focus move of the form first.
#include "vcl/qt/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QStringList>
#include <QTimer>
#include <chrono>

#include "vcl/forms.h"
#include "vcl/qt/controls.h"
#include "vcl/qt/focus.h"
#include "vcl/qt/forms.h"
#include "vcl/qt/readable.h"
#include "vcl/qt/singleundolineedit.h"
#include "vcl/qt/strings.h"
#include "vcl/qt/system.h"

namespace {

constexpr std::chrono::milliseconds kNoticeKept{3000};

// The name a screen reader hears for a control: the form's, worked out when
// it asks, so nothing is named ahead for a reader that may never come.
QString SpokenNameOf(const QWidget* widget) {
  TWinControl* control = ControlOf(const_cast<QWidget*>(widget));
  TForm* form = control != nullptr ? control->ParentForm() : nullptr;
  return form != nullptr ? ToQt(form->SpokenName(control)) : QString();
}

// What a screen reader says of a control after its name and text: the form's.
QString SpokenDescriptionOf(const QWidget* widget) {
  TWinControl* control = ControlOf(const_cast<QWidget*>(widget));
  TForm* form = control != nullptr ? control->ParentForm() : nullptr;
  return form != nullptr ? ToQt(form->SpokenDescription(control)) : QString();
}

// On this platform the toolkit gives a combo box its text as its name; a
// mode box with a name of its own says it, and its text is its value.
class NamedComboBox : public QAccessibleWidget {
 public:
  explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    const auto* combo = static_cast<const QComboBox*>(widget());
    if (kind == QAccessible::Value) return combo->currentText();
    if (kind == QAccessible::Name) {
      const QString name = SpokenNameOf(combo);
      return name.isEmpty() ? combo->currentText() : name;
    }
    if (kind == QAccessible::Description) return SpokenDescriptionOf(combo);
    return QAccessibleWidget::text(kind);
  }
  [[nodiscard]] QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << showMenuAction();
  }
  void doAction(const QString& action) override {
    if (!FocusForAssistiveClient(widget())) return;
    if (action == showMenuAction()) static_cast<QComboBox*>(widget())->showPopup();
  }
};

// A form as a screen reader sees it: a window (a frame, whose title readers
// say when it is activated), not the toolkit's plain client area; told
// inactive for the moment a new title is announced.
class AccessibleForm : public QAccessibleWidget {
 public:
  explicit AccessibleForm(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}
  // Its description for the moment a notice is said (SayToScreenReaders).
  void setNotice(const QString& notice) { notice_ = notice; }
  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Description) return notice_;
    return QAccessibleWidget::text(kind);
  }
  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (retelling_) state.active = false;
    return state;
  }
  void retellActivation() {
    QAccessible::State active;
    active.active = true;
    retelling_ = true;
    QAccessibleStateChangeEvent deactivated(widget(), active);
    QAccessible::updateAccessibility(&deactivated);
    retelling_ = false;
    QAccessibleStateChangeEvent activated(widget(), active);
    QAccessible::updateAccessibility(&activated);
  }

 private:
  bool retelling_ = false;
  QString notice_;
};

// An edit box, or the mode box's text, as a screen reader sees it: a box
// named by its form, its text read as the toolkit's own line edits' is and
// edited as the pupil edits it, where the focus could go.
class NamedEdit : public QAccessibleWidget,
                  public QAccessibleTextInterface,
                  public QAccessibleEditableTextInterface {
 public:
  explicit NamedEdit(SingleUndoLineEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {}

  // What the box's text controls, as a line edit's: its text change is
  // named as the controlling signal when a reader first asks, the one place
  // it is read (the toolkit makes an interface for each box at its first
  // show, reader or none, and naming it looks it up in the box's meta-object).
  [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    if (!controllingSignalNamed_) {
      controllingSignalNamed_ = true;
      const_cast<NamedEdit*>(this)->addControllingSignal(
          QStringLiteral("textChanged(const QString&)"));
    }
    return QAccessibleWidget::relations(match);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return edit()->text();
    // The mode box's text is named as the toolkit names it; the box says the name.
    if (kind == QAccessible::Name && dynamic_cast<const ControlLink*>(edit()) != nullptr) {
      QString name = SpokenNameOf(edit());
      if (!name.isEmpty()) return name;
    }
    if (kind == QAccessible::Description && dynamic_cast<const ControlLink*>(edit()) != nullptr)
      return SpokenDescriptionOf(edit());
    return QAccessibleWidget::text(kind);
  }
  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind == QAccessible::Value)
      replaceText(0, characterCount(), text);
    else
      QAccessibleWidget::setText(kind, text);
  }
  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = edit()->isReadOnly();
    state.editable = !edit()->isReadOnly();
    state.selectableText = true;
    return state;
  }

  // ---- the text
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
  }
  [[nodiscard]] int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) edit()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex == 0) edit()->setSelection(startOffset, endOffset - startOffset);
  }
  [[nodiscard]] int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
  [[nodiscard]] QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset) return {};
    return edit()->text().mid(startOffset, endOffset - startOffset);
  }
  [[nodiscard]] int characterCount() const override {
    return static_cast<int>(edit()->text().size());
  }
  [[nodiscard]] QRect characterRect(int offset) const override {
    const QRect local = edit()->characterRect(offset);
    return {edit()->mapToGlobal(local.topLeft()), local.size()};
  }
  [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = edit()->mapFromGlobal(point);
    return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
  }
  // The text has no attributes, so its one run is the whole text. An empty
  // run at the offset, as the toolkit's line edits answer, makes a reader
  // that joins the runs into a line drop the line's last character.
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  // ---- editing it, as the pupil's edits go
  void deleteText(int startOffset, int endOffset) override {
    replaceText(startOffset, endOffset, {});
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    if (FocusForAssistiveClient(edit())) edit()->replaceRange(startOffset, endOffset, text);
  }
  void doAction(const QString& action) override {
    if (FocusForAssistiveClient(edit()) && action != setFocusAction())
      QAccessibleWidget::doAction(action);
  }

 private:
  [[nodiscard]] SingleUndoLineEdit* edit() const {
    return static_cast<SingleUndoLineEdit*>(widget());
  }
  mutable bool controllingSignalNamed_ = false;
};

}  // namespace

QAccessibleInterface* AccessibleControl(const QString& className, QObject* object) {
  // The drop-down box's widget is the one combo box that belongs to a control.
  if (className == QLatin1String("QComboBox"))
    if (auto* combo = qobject_cast<QComboBox*>(object);
        combo != nullptr && dynamic_cast<ControlLink*>(combo) != nullptr)
      return new NamedComboBox(combo);
  // Both the boxes' widgets and the mode box's text: the same edits, the same focus moves.
  if (className == QLatin1String("QLineEdit"))
    if (auto* edit = dynamic_cast<SingleUndoLineEdit*>(object); edit != nullptr)
      return new NamedEdit(edit);
  if (className == QLatin1String("QWidget"))
    if (auto* form = dynamic_cast<FormWidget*>(object); form != nullptr)
      return new AccessibleForm(form);
  return nullptr;
}

void TellScreenReadersOfNewTitle(QWidget* window) {
  if (!QAccessible::isActive() || !window->isActiveWindow()) return;
  if (auto* form = dynamic_cast<AccessibleForm*>(QAccessible::queryAccessibleInterface(window));
      form != nullptr)
    form->retellActivation();
}

void SayToScreenReaders(QWidget* window, const QString& text) {
  if (!QAccessible::isActive() || !window->isActiveWindow()) return;
  auto* form = dynamic_cast<AccessibleForm*>(QAccessible::queryAccessibleInterface(window));
  if (form == nullptr) return;
  form->setNotice(text);
  QAccessibleEvent noticed(window, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&noticed);
  form->retellActivation();
  // Long enough for a reader to have asked, even on a loaded machine; the
  // window's next activation (a message box closed) is said without it.
  QTimer::singleShot(kNoticeKept, window, [window] {
    auto* told = dynamic_cast<AccessibleForm*>(QAccessible::queryAccessibleInterface(window));
    if (told == nullptr) return;
    told->setNotice({});
    QAccessibleEvent gone(window, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&gone);
  });
}
