// SPDX-License-Identifier: GPL-3.0-or-later
// The line edit with one level of undo: every edit one replacement of a
// range, and the toolkit's own history never let grow.
#include "vcl/qt/singleundolineedit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <limits>

#include "vcl/qt/dialogs.h"

namespace {

// An entry of the toolkit's own edit menu, in the language it shows it in
// (from the toolkit's translations, not ours).
QString ToolkitMenuText(const char* source) {
  return QCoreApplication::translate("QLineEdit", source);
}

// A key that types its text. An Alt combination is a menu key on the
// platform and types nothing (AltGr, which layouts need for "@", is not
// Alt); Control combinations type nothing either, as in the toolkit.
bool IsTyping(const QKeyEvent& event) {
  const QString text = event.text();
  return !text.isEmpty() && text.at(0).isPrint() &&
         (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == 0;
}

bool IsAltCombination(const QKeyEvent& event) {
  return (event.modifiers() & Qt::AltModifier) != 0 && !event.text().isEmpty() &&
         event.text().at(0).isPrint();
}

// How many characters from `at` make the one user-perceived character there.
int NextCharacterLength(const QString& text, int at) {
  const int left = static_cast<int>(text.size()) - at;
  // A window is enough: the finder would otherwise look at the whole text.
  for (int window = std::min(left, 32);; window = std::min(left, window * 2)) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + at, window);
    const auto next = static_cast<int>(finder.toNextBoundary());
    if ((next > 0 && next < window) || window == left) return next > 0 ? next : window;
  }
}

}  // namespace

QString FirstLine(const QString& text) {
  const auto end = std::find_if(text.begin(), text.end(), [](QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
  });
  return end == text.end() ? text : text.left(end - text.begin());
}

SingleUndoLineEdit::SingleUndoLineEdit(QWidget* parent) : QLineEdit(parent) {
  // Text changed by anyone but us (a drop-down box's pick) leaves the last
  // edit's range meaning nothing.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (ownChange_) return;
    undo_.reset();
    run_.reset();
  });
}

SingleUndoLineEdit::Selection SingleUndoLineEdit::selection() const {
  Selection state{cursorPosition(), cursorPosition()};
  if (hasSelectedText())
    state.anchor = state.cursor == selectionStart() ? selectionEnd() : selectionStart();
  return state;
}

void SingleUndoLineEdit::select(const Selection& state) {
  if (state.anchor == state.cursor)
    setCursorPosition(state.cursor);
  else
    setSelection(state.anchor, state.cursor - state.anchor);
}

void SingleUndoLineEdit::makeRoomFor(qsizetype length) {
  // Lifting the limit lays the text out again, so it is lifted only when a
  // text needs it: most boxes never hold more than a few characters.
  if (length > maxLength()) setMaxLength(std::numeric_limits<int>::max());
}

void SingleUndoLineEdit::setWholeText(const QString& text) {
  const QScopedValueRollback<bool> own(ownChange_, true);
  makeRoomFor(text.size());
  setText(text);
}

void SingleUndoLineEdit::setTextByCode(const QString& text) {
  undo_.reset();
  run_.reset();
  setWholeText(text);
}

void SingleUndoLineEdit::changeKeepingUndo(const std::function<void()>& change) {
  const QScopedValueRollback<bool> own(ownChange_, true);
  change();
}

QRect SingleUndoLineEdit::characterRect(int offset) const {
  const QString& shown = text();
  offset = std::clamp(offset, 0, static_cast<int>(shown.size()));
  const int cursor = cursorPosition();
  const QFontMetrics metrics(font());
  const int from = std::min(offset, cursor);
  const int span = metrics.horizontalAdvance(shown.mid(from, std::abs(offset - cursor)));
  const QRect caret = cursorRect();
  const int x = caret.center().x() + (offset >= cursor ? span : -span);
  const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 0;
  return {x, caret.top(), width, caret.height()};
}

void SingleUndoLineEdit::replaceRange(int start, int end, const QString& text) {
  const int length = static_cast<int>(this->text().size());
  start = std::clamp(start, 0, length);
  end = std::clamp(end, start, length);
  replace(start, end, FirstLine(text), EditKind::Other);
}

void SingleUndoLineEdit::replace(int start, int end, const QString& with, EditKind kind,
                                 int anchor) {
  const Selection before = selection();
  QString text = this->text();
  const QString removed = text.mid(start, end - start);
  text.replace(start, end - start, with);
  setWholeText(text);
  const auto caret = static_cast<int>(start + with.size());
  select({caret, anchor < 0 ? caret : anchor});
  record(start, removed, static_cast<int>(with.size()), before, kind);
  emit textEdited(this->text());  // as the toolkit does for the pupil's edits, not for a text set
}

void SingleUndoLineEdit::replaceSelection(const QString& with, EditKind kind) {
  if (hasSelectedText())
    replace(selectionStart(), selectionEnd(), with, kind);
  else
    replace(cursorPosition(), cursorPosition(), with, kind);
}

void SingleUndoLineEdit::eraseBackward() {
  if (hasSelectedText()) {
    replaceSelection({}, EditKind::Backspace);
    return;
  }
  const int cursor = cursorPosition();
  if (cursor == 0) return;
  const QString& content = text();
  const bool pair = cursor > 1 && content.at(cursor - 1).isLowSurrogate() &&
                    content.at(cursor - 2).isHighSurrogate();
  replace(cursor - (pair ? 2 : 1), cursor, {}, EditKind::Backspace);
}

void SingleUndoLineEdit::eraseForward() {
  if (hasSelectedText()) {
    replaceSelection({}, EditKind::Delete);
    return;
  }
  const int cursor = cursorPosition();
  if (cursor == text().size()) return;
  replace(cursor, cursor + NextCharacterLength(text(), cursor), {}, EditKind::Delete);
}

void SingleUndoLineEdit::pasteClipboard() {
  const QString pasted = FirstLine(QGuiApplication::clipboard()->text());
  if (!pasted.isEmpty() || hasSelectedText()) replaceSelection(pasted, EditKind::Other);
}

void SingleUndoLineEdit::record(int start, const QString& removed, int insertedLength,
                                const Selection& before, EditKind kind) {
  const int end = static_cast<int>(start + removed.size());
  const bool joins = kind != EditKind::Other && undo_ && run_ && run_->first == kind &&
                     run_->second == before && start <= undo_->start + undo_->insertedLength &&
                     end >= undo_->start;
  if (joins) {
    // One edit from the text before the first to the text after this one.
    UndoRecord& last = *undo_;
    const int lastEnd = last.start + last.insertedLength;
    const QString outsideBefore = start < last.start ? removed.left(last.start - start) : QString();
    const QString outsideAfter = end > lastEnd ? removed.right(end - lastEnd) : QString();
    const int first = std::min(last.start, start);
    last.insertedLength =
        std::max(lastEnd, end) - first - static_cast<int>(removed.size()) + insertedLength;
    last.removed = outsideBefore + last.removed + outsideAfter;
    last.start = first;
  } else {
    undo_ = UndoRecord{start, removed, insertedLength, before};
  }
  run_.reset();
  if (kind != EditKind::Other) run_.emplace(kind, selection());
  PrepareBoxIconForAnAnswer();  // the answer's box may come next
}

void SingleUndoLineEdit::undoLastEdit() {
  if (!undo_) return;
  const UndoRecord last = *undo_;
  const Selection current = selection();
  QString text = this->text();
  const QString inserted = text.mid(last.start, last.insertedLength);
  text.replace(last.start, last.insertedLength, last.removed);
  setWholeText(text);
  select(last.before);
  // Undoing again brings the edit back.
  undo_ = UndoRecord{last.start, inserted, static_cast<int>(last.removed.size()), current};
  run_.reset();
  emit textEdited(this->text());
}

void SingleUndoLineEdit::takeToolkitEdit(const QString& before, const Selection& selectedBefore) {
  const QString& after = text();
  const qsizetype shorter = std::min(before.size(), after.size());
  qsizetype same = 0;
  while (same < shorter && before.at(same) == after.at(same)) ++same;
  qsizetype sameAtEnd = 0;
  while (sameAtEnd < shorter - same &&
         before.at(before.size() - 1 - sameAtEnd) == after.at(after.size() - 1 - sameAtEnd))
    ++sameAtEnd;
  record(static_cast<int>(same), before.mid(same, before.size() - same - sameAtEnd),
         static_cast<int>(after.size() - same - sameAtEnd), selectedBefore, EditKind::Other);
}

void SingleUndoLineEdit::dropToolkitHistory() {
  if (!isUndoAvailable()) return;
  const Selection kept = selection();
  setWholeText(text());  // the same text: nothing laid out again
  select(kept);
}

void SingleUndoLineEdit::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (event->matches(QKeySequence::Undo)) {
    undoLastEdit();
    return;
  }
  if (event->matches(QKeySequence::Redo)) return;  // one level: undo again redoes
  if (!isReadOnly()) {
    if (IsTyping(*event)) {
      replaceSelection(event->text(), EditKind::Typing);
      return;
    }
    if (IsAltCombination(*event)) {
      event->ignore();
      return;
    }
    if (event->matches(QKeySequence::Paste)) {
      pasteClipboard();
      return;
    }
    if (event->matches(QKeySequence::Cut)) {
      if (hasSelectedText() && echoMode() == QLineEdit::Normal) {
        copy();
        replaceSelection({}, EditKind::Other);
      }
      return;
    }
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (event->key() == Qt::Key_Backspace && modifiers == Qt::NoModifier) {
      eraseBackward();
      return;
    }
    if (event->matches(QKeySequence::Delete)) {
      eraseForward();
      return;
    }
  }
  // Caret moves, selecting and copying; the few other keys that edit (a
  // word or the line deleted) are the toolkit's, taken as one edit.
  const QString before = text();  // shared, not copied, unless the key edits
  const Selection selectedBefore = selection();
  {
    const QScopedValueRollback<bool> own(ownChange_, true);
    QLineEdit::keyPressEvent(event);
  }
  if (!isUndoAvailable()) return;
  takeToolkitEdit(before, selectedBefore);
  dropToolkitHistory();
}

void SingleUndoLineEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    // The X11 selection goes in where the press put the caret.
    const QString selection = FirstLine(QGuiApplication::clipboard()->text(QClipboard::Selection));
    deselect();
    if (!selection.isEmpty()) replaceSelection(selection, EditKind::Other);
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void SingleUndoLineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's edits go the way the keys' go; its entries are known by
  // their (translated) texts.
  for (QAction* action : menu->actions()) {
    const QString label = action->text().section(QLatin1Char('\t'), 0, 0);
    std::function<void()> run;
    bool enabled = action->isEnabled();
    if (label == ToolkitMenuText("&Undo")) {
      run = [this] { undoLastEdit(); };
      enabled = canUndo();
    } else if (label == ToolkitMenuText("Cu&t")) {
      run = [this] {
        if (!hasSelectedText()) return;
        copy();
        replaceSelection({}, EditKind::Other);
      };
    } else if (label == ToolkitMenuText("&Paste")) {
      run = [this] { pasteClipboard(); };
    } else if (label == ToolkitMenuText("Delete")) {
      run = [this] {
        if (hasSelectedText()) replaceSelection({}, EditKind::Other);
      };
    } else {
      continue;
    }
    auto* ours = new QAction(action->text(), menu);
    ours->setEnabled(enabled);
    connect(ours, &QAction::triggered, this, run);
    menu->insertAction(action, ours);
    menu->removeAction(action);
  }
  menu->popup(event->globalPos());
}

void SingleUndoLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString committed = FirstLine(event->commitString());
  if (!composing_ && event->preeditString().isEmpty() && event->replacementLength() == 0) {
    if (!committed.isEmpty())
      replaceSelection(committed, EditKind::Other);
    else if (event->commitString().isEmpty())
      QLineEdit::inputMethodEvent(event);  // no text: the input method moves the caret
    event->accept();
    return;
  }
  // Composing, or ending a composition: the toolkit shows what is being
  // composed in place, and takes what ends it there too.
  QInputMethodEvent adjusted(event->preeditString(), event->attributes());
  adjusted.setCommitString(committed, event->replacementStart(), event->replacementLength());
  const QString before = text();
  const Selection selectedBefore = selection();
  {
    const QScopedValueRollback<bool> own(ownChange_, true);
    makeRoomFor(before.size() + committed.size());
    QLineEdit::inputMethodEvent(&adjusted);
  }
  event->setAccepted(adjusted.isAccepted());
  composing_ = !event->preeditString().isEmpty();
  if (text() == before) return;
  takeToolkitEdit(before, selectedBefore);
  // Dropping the history sets the text, which would end the composition.
  if (!composing_) dropToolkitHistory();
}
