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
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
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

// A text longer than this is painted by the layer: no box shows it whole.
constexpr qsizetype kLongText = 4096;
// How far the stretch of a long text laid out reaches on each side of the
// caret, in characters: far more than any box shows.
constexpr int kStretchReach = 1024;
// How far a stretch's end goes to find the start of a character.
constexpr int kCharacterSearch = 64;
// The toolkit's space between the contents and its text line.
constexpr int kLineHorizontalMargin = 2;
constexpr int kLineVerticalMargin = 1;
// The toolkit's caret rectangle starts this far left of the caret.
constexpr int kCaretRectLead = 5;

// Where a stretch of text may end without cutting a character: not inside
// a surrogate pair, nor before a mark that belongs to the character before.
bool StartsCharacter(const QString& text, int at) {
  if (at <= 0 || at >= text.size()) return true;
  const QChar c = text.at(at);
  return !c.isLowSurrogate() && !c.isMark() && c.category() != QChar::Other_Format;
}

// The text as the toolkit's line shows it: control characters and line
// and paragraph separators as blanks.
QString AsShown(QString text) {
  for (QChar& c : text)
    if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
      c = QLatin1Char(' ');
  return text;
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
    if (text().size() <= kLongText) unscroll();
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

bool SingleUndoLineEdit::event(QEvent* event) {
  const bool handled = QLineEdit::event(event);
  if (event->type() == QEvent::FocusIn) focusedSince_.start();  // the toolkit's caret blinks anew
  return handled;
}

void SingleUndoLineEdit::paintEvent(QPaintEvent* event) {
  if (paintLongText()) return;
  unscroll();
  QLineEdit::paintEvent(event);
}

void SingleUndoLineEdit::unscroll() {
  if (!ownLeftMargin_) return;
  QMargins margins = textMargins();
  margins.setLeft(*ownLeftMargin_);
  ownLeftMargin_.reset();
  setTextMargins(margins);
}

bool SingleUndoLineEdit::caretShown() const {
  if (!hasFocus() || isReadOnly()) return false;
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  if (hasSelectedText() &&
      style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this) == 0)
    return false;
  const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
  if (flashTime < 2 || !focusedSince_.isValid()) return true;
  // The toolkit's blink timer turns it every half period, in whole
  // milliseconds; by the nearest turn, so a turn its timer makes a little
  // early or late counts.
  const int turnEvery = flashTime / 2;
  const auto turns =
      std::llround(static_cast<double>(focusedSince_.elapsed()) / static_cast<double>(turnEvery));
  return turns % 2 == 0;
}

bool SingleUndoLineEdit::paintLongText() {
  const QString& whole = text();
  if (whole.size() <= kLongText || composing_ || echoMode() != QLineEdit::Normal) return false;
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  QMargins margins = textMargins();
  margins.setLeft(ownLeftMargin_.value_or(margins.left()));
  const QRect contents =
      style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(margins);
  const int lineWidth = contents.width() - 2 * kLineHorizontalMargin;

  // The stretch around the caret, laid out in the whole text's direction.
  const auto length = static_cast<int>(whole.size());
  const int caret = cursorPosition();
  int from = std::max(0, caret - kStretchReach);
  int to = std::min(length, caret + kStretchReach);
  for (int i = 0; i < kCharacterSearch && !StartsCharacter(whole, from); ++i) --from;
  for (int i = 0; i < kCharacterSearch && !StartsCharacter(whole, to); ++i) ++to;
  const QString stretch = whole.mid(from, to - from);
  const Qt::LayoutDirection direction = whole.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  QTextLayout layout(AsShown(stretch), font());
  QTextOption option = layout.textOption();
  option.setTextDirection(direction);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  if (line.naturalTextWidth() < lineWidth) return false;

  // Where the toolkit has the caret (its mouse, caret and input method go
  // by it), from the left of the text line; scrolled as the toolkit
  // scrolls its line: the caret kept inside it, and neither end of the text
  // inside it when the text can fill it.
  const int lineLeft = contents.x() + kLineHorizontalMargin;
  const int caretX = cursorRect().x() + kCaretRectLead - lineLeft;
  const qreal caretInStretch = line.cursorToX(caret - from);
  const bool showsLeftEnd = direction == Qt::LeftToRight ? from == 0 : to == length;
  const bool showsRightEnd = direction == Qt::LeftToRight ? to == length : from == 0;
  const int leftEnd = caretX - qRound(caretInStretch);
  const int rightEnd = leftEnd + qRound(line.naturalTextWidth()) + 1;
  int scroll = 0;
  if (caretX >= lineWidth)
    scroll = lineWidth - 1 - caretX;
  else if (caretX < 0)
    scroll = -caretX;
  else if (showsRightEnd && rightEnd < lineWidth)
    scroll = lineWidth - 1 - rightEnd;
  else if (showsLeftEnd && leftEnd > 0)
    scroll = -leftEnd;
  if (scroll != 0) {
    if (!ownLeftMargin_) ownLeftMargin_ = margins.left();
    QMargins scrolled = textMargins();
    scrolled.setLeft(scrolled.left() + scroll);
    setTextMargins(scrolled);
  }

  // Drawn as the toolkit draws its line: centred by the ink of what shows.
  const QFontMetrics metrics = fontMetrics();
  const int inkHeight = std::max(metrics.boundingRect(stretch).height(), metrics.height());
  int top = contents.y() + (contents.height() - inkHeight + 1) / 2;
  const Qt::Alignment vertical =
      QStyle::visualAlignment(direction, alignment()) & Qt::AlignVertical_Mask;
  if (vertical == Qt::AlignBottom)
    top = contents.y() + contents.height() - inkHeight - kLineVerticalMargin;
  else if (vertical == Qt::AlignTop)
    top = contents.y() + kLineVerticalMargin;
  const QPointF origin(lineLeft + caretX + scroll - caretInStretch,
                       top - static_cast<int>(line.ascent() - metrics.ascent()));

  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  painter.setClipRect(contents);
  const QPalette colours = palette();
  painter.setPen(colours.text().color());
  QList<QTextLayout::FormatRange> selections;
  if (hasSelectedText()) {
    QTextLayout::FormatRange selected;
    selected.start = std::clamp(selectionStart() - from, 0, to - from);
    selected.length = std::clamp(selectionEnd() - from, 0, to - from) - selected.start;
    selected.format.setBackground(colours.brush(QPalette::Highlight));
    selected.format.setForeground(colours.brush(QPalette::HighlightedText));
    if (selected.length > 0) selections.append(selected);
  }
  layout.draw(&painter, origin, selections, contents);
  if (caretShown())
    layout.drawCursor(&painter, origin, caret - from,
                      style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
  return true;
}
