// SPDX-License-Identifier: GPL-3.0-or-later
// The line edit with one level of undo behind the edit boxes and the
// drop-down box's text (singleundolineedit.cpp).
#pragma once

#include <QElapsedTimer>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

// A single-line box takes a text up to its first line break.
QString FirstLine(const QString& text);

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
//
// A text longer than any box shows whole is painted here, not by the
// toolkit, which would measure and draw every character of it at each paint:
// only a stretch around the caret is laid out and drawn, scrolled as the
// toolkit scrolls its line. The toolkit keeps its scroll to itself, so the
// scroll is kept in the left text margin, which the toolkit's mouse, caret
// and input-method positions all go by.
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
  // The characters from start to end become text (its first line), as an
  // edit of the pupil's: a screen reader's editing goes this way.
  void replaceRange(int start, int end, const QString& text);
  // Where the character at offset is drawn, in the widget's coordinates.
  [[nodiscard]] QRect characterRect(int offset) const;
  // Lets change set the text by code (the drop-down box's items) without
  // dropping what undo would bring back.
  void changeKeepingUndo(const std::function<void()>& change);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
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
  // The platform's edit box holds any length; the toolkit's cuts at 32767.
  void makeRoomFor(qsizetype length);
  // Sets the whole text; the toolkit keeps no history of a text set.
  void setWholeText(const QString& text);
  void record(int start, const QString& removed, int insertedLength, const Selection& before,
              EditKind kind);
  // A key or input method edited in place: what changed since `before` is the edit.
  void takeToolkitEdit(const QString& before, const Selection& selectedBefore);
  void dropToolkitHistory();
  // A long text painted as the toolkit would paint it; false when the
  // toolkit is to paint it (not long, being composed, or the stretch around
  // the caret does not fill the box).
  bool paintLongText();
  // The long text's scroll taken out of the left text margin.
  void unscroll();
  // Whether the blinking caret shows now, as the toolkit's, which starts
  // shown when the box takes the focus.
  [[nodiscard]] bool caretShown() const;

  std::optional<UndoRecord> undo_;
  // Where the last edit left the selection, while the next of its kind there joins it.
  std::optional<std::pair<EditKind, Selection>> run_;
  bool ownChange_ = false;  // a change of the text we make, or allow, ourselves
  bool composing_ = false;  // the toolkit shows an input method's unfinished text
  // The left text margin without a long text's scroll, while it is scrolled.
  std::optional<int> ownLeftMargin_;
  QElapsedTimer focusedSince_;
};
