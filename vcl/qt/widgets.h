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
#include <utility>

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

// A line edit with one level of undo, as the platform's edit boxes have:
// undo (Ctrl+Z or its menu) brings back the text as it was before the last
// edit, and undoing again brings the edit back. A run of typing, or of
// Backspace or Delete presses at one place, counts as one edit. Text set by
// code leaves nothing to undo.
//
// Every edit is one replacement of a range of the text (replace), and undo
// keeps only what that range held. The toolkit's own history keeps every
// character of every edit until the widget goes, so it is never let grow:
// a key the toolkit edits with itself has its history dropped at once.
// Pasted, middle-clicked and committed text is taken up to its first line
// break, as a single-line box takes it.
class SingleUndoLineEdit : public QLineEdit {
 public:
  explicit SingleUndoLineEdit(QWidget* parent = nullptr);
  void setTextByCode(const QString& text);
  [[nodiscard]] bool canUndo() const { return undo_.has_value(); }
  void undoLastEdit();

  // What an edit was, for joining it to the one before.
  enum class EditKind : std::uint8_t { Typing, Backspace, Delete, Other };
  // The pupil's edit: the text from start to end becomes `with`, the caret
  // after it (with the selection reaching back to `anchor` when one is
  // given). Tells of it by textEdited.
  void replace(int start, int end, const QString& with, EditKind kind, int anchor = -1);
  // The same over the selection, or at the caret.
  void replaceSelection(const QString& with, EditKind kind);
  // Backspace and Delete: the selection, else the character before or after the caret.
  void eraseBackward();
  void eraseForward();
  // The clipboard's text (its first line) over the selection.
  void pasteClipboard();
  // Lets change set the text by code (the drop-down box's items) without
  // dropping what undo would bring back.
  void changeKeepingUndo(const std::function<void()>& change);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  struct Selection {
    int cursor = 0;
    int anchor = 0;
    friend bool operator==(const Selection&, const Selection&) = default;
  };
  // The last edit, undone: at start, `removed` was where the edit's
  // insertedLength characters are, and the selection was `before`.
  struct UndoRecord {
    int start = 0;
    QString removed;
    int insertedLength = 0;
    Selection before;
  };
  [[nodiscard]] Selection selection() const;
  void select(const Selection& selection);
  // Sets the whole text; the toolkit keeps no history of a text set.
  void setWholeText(const QString& text);
  void record(int start, const QString& removed, int insertedLength, const Selection& before,
              EditKind kind);
  // A key or input method edited in place: what changed since `before` is the edit.
  void takeToolkitEdit(const QString& before, const Selection& selectedBefore);
  void dropToolkitHistory();

  std::optional<UndoRecord> undo_;
  // Where the last edit left the selection, while the next of its kind there joins it.
  std::optional<std::pair<EditKind, Selection>> run_;
  bool ownChange_ = false;  // a change of the text we make, or allow, ourselves
};

class EditWidget : public SingleUndoLineEdit, public ControlLink {
 public:
  EditWidget(TEdit* edit, QWidget* parent);
  // Where the character at offset is drawn, in the widget's coordinates.
  [[nodiscard]] QRect characterRect(int offset) const;
  // Replaces the characters from start to end with text, as an edit of the
  // pupil's (a screen reader's editing goes this way).
  void replaceRange(int start, int end, const QString& text);

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // The sunken two-pixel border, whatever the style draws.
  void paintEvent(QPaintEvent* event) override;

 private:
  // The box has no focus while its window is inactive, and then shows no
  // selection: the inactive window's colours draw a selection as none.
  void hideSelectionWhileInactive();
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

// A label that, with AutoSize, sizes itself to its caption in the font it
// really gets: from its first show (the stored size was made for another
// font), and again when that font changes.
class LabelWidget : public QLabel {
 public:
  explicit LabelWidget(QWidget* parent) : QLabel(parent) {}
  void setFitsCaption(bool fits) { fitsCaption_ = fits; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool fitsCaption_ = true;
  bool shown_ = false;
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
