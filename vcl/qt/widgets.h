// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit widgets behind the controls. Each knows its control and hands
// what happens to it to the control or its form.
#pragma once

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "vcl/controls.h"
#include "vcl/forms.h"

inline QString ToQt(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQt(const QString& text) { return text.toStdString(); }

// What every widget of a focusable control carries: the way back.
class ControlLink {
 public:
  explicit ControlLink(TWinControl* control) : control_(control) {}
  ControlLink(const ControlLink&) = delete;
  ControlLink& operator=(const ControlLink&) = delete;
  virtual ~ControlLink() = default;
  [[nodiscard]] TWinControl* control() const { return control_; }

 private:
  TWinControl* control_;
};

// The focusable control a widget belongs to, following focus proxies.
TWinControl* ControlOf(QWidget* widget);

// A line edit's text with where its caret and the other end of its
// selection are (equal when nothing is selected).
struct EditState {
  QString text;
  int cursor = 0;
  int anchor = 0;
  friend bool operator==(const EditState&, const EditState&) = default;
};

// A line edit with one level of undo, as the platform's edit boxes have:
// undo (Ctrl+Z or its menu) brings back the text as it was before the last
// edit (a run of typing counts as one), and undoing again brings the edit
// back. Text set by code leaves nothing to undo. The toolkit's own history
// keeps every character of every edit and gives its memory back only with
// the widget, so each edit is made by the toolkit in a throwaway line edit
// and only its result is set here.
class SingleUndoLineEdit : public QLineEdit {
 public:
  explicit SingleUndoLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
  void setTextByCode(const QString& text);
  [[nodiscard]] bool canUndo() const { return undo_.has_value(); }
  void undoLastEdit();

  enum class EditKind : std::uint8_t { Typing, Other };
  [[nodiscard]] EditState editState() const;
  // Makes edit on a copy of this line edit; when it changed the text, takes
  // its result, with the state before it as what undo brings back.
  bool editLikeToolkit(const std::function<void(QLineEdit&)>& edit, EditKind kind);
  // Counts what the text became since `before` as the pupil's edit (and
  // leaves telling of it to the caller).
  void takeEdit(const EditState& before, EditKind kind);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  std::optional<EditState> undo_;
  std::optional<EditState> afterTyping_;  // where the last edit, a typed one, left the box
};

class EditWidget : public SingleUndoLineEdit, public ControlLink {
 public:
  EditWidget(TEdit* edit, QWidget* parent)
      : SingleUndoLineEdit(parent), ControlLink(edit), edit_(edit) {}
  // Where the character at offset is drawn, in the widget's coordinates.
  [[nodiscard]] QRect characterRect(int offset) const;
  // Replaces the characters from start to end with text, as an edit of the
  // pupil's (a screen reader's editing goes this way).
  void replaceRange(int start, int end, const QString& text);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  // The sunken two-pixel border, whatever the style draws.
  void paintEvent(QPaintEvent* event) override;

 private:
  TEdit* edit_;
};

class ComboWidget : public QComboBox, public ControlLink {
 public:
  ComboWidget(TComboBox* combo, QWidget* parent);
  // One typed character, by the box's autocompletion rules.
  void typeCharacter(const QString& character);
  void backspace();
  // Closing the list leaves the whole text selected, as a pick does.
  void hidePopup() override;

 protected:
  // Sees the keys of the open list.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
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

class HeaderWidget : public QHeaderView {
 public:
  explicit HeaderWidget(QWidget* parent);
  // The model holding the sections' texts and alignments.
  [[nodiscard]] QStandardItemModel* sections() const { return sections_; }

 protected:
  // The section under a held mouse button is drawn sunken, whatever the style draws.
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QStandardItemModel* sections_;
  int pressedSection_ = -1;
};

class LabelWidget : public QLabel {
 public:
  explicit LabelWidget(QWidget* parent) : QLabel(parent) {}
};

class PanelWidget : public QLabel, public ControlLink {
 public:
  PanelWidget(TPanel* panel, QWidget* parent) : QLabel(parent), ControlLink(panel) {}
};

class FormWidget : public QWidget, public ControlLink {
 public:
  explicit FormWidget(TForm* form) : ControlLink(form), form_(form) {}

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  TForm* form_;
};

// Applies a colour to a palette role; system colours come from the
// application's palette, so the desktop's theme carries over.
void SetWidgetColor(QWidget* widget, QPalette::ColorRole role, TColor color);
QColor ResolveColor(TColor color);
QFont ToQtFont(const TFont& font);
// The toolkit's horizontal alignment for a control's or a section's.
Qt::Alignment HorizontalAlignment(TAlignment alignment);
