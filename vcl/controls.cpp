// SPDX-License-Identifier: GPL-3.0-or-later
// The controls and the widgets behind them.
#include "vcl/controls.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTextBoundaryFinder>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <limits>

#include "vcl/forms.h"
#include "vcl/qt/focus.h"
#include "vcl/qt/readable.h"
#include "vcl/qt/widgets.h"

// ---- colours and fonts ------------------------------------------------------

QColor ResolveColor(TColor color) {
  if (!IsSystemColor(color)) return {RedOf(color), GreenOf(color), BlueOf(color)};
  const QPalette palette = QApplication::palette();
  if (color == clWindow) return palette.color(QPalette::Base);
  if (color == clWindowText) return palette.color(QPalette::Text);
  return palette.color(QPalette::Window);  // clBtnFace
}

void SetWidgetColor(QWidget* widget, QPalette::ColorRole role, TColor color) {
  QPalette palette = widget->palette();
  palette.setColor(role, ResolveColor(color));
  widget->setPalette(palette);
}

// The layout was made for a narrow sans serif; the condensed face of the
// installed sans serif has its text height and nearly its widths. It is
// asked for by its own family: a family the machine lacks would first send
// the toolkit through its fallback search.
static QString QtFamily(const std::string& name) {
  QString family = ToQt(name);
  if (family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("DejaVu Sans Condensed");
  return family;
}

QFont ToQtFont(const TFont& font) {
  QFont result(QtFamily(font.Name()));
  result.setPixelSize(std::max(1, std::abs(font.Height())));
  result.setBold((font.Style() & fsBold) != 0);
  result.setItalic((font.Style() & fsItalic) != 0);
  result.setUnderline((font.Style() & fsUnderline) != 0);
  result.setStrikeOut((font.Style() & fsStrikeOut) != 0);
  return result;
}

void TFont::SetName(const std::string& name) {
  FName = name;
  Changed();
}
void TFont::SetHeight(int height) {
  FHeight = height;
  Changed();
}
void TFont::SetColor(TColor color) {
  FColor = color;
  Changed();
}
void TFont::SetStyle(TFontStyles style) {
  FStyle = style;
  Changed();
}
void TFont::Changed() { FControl->FontChanged(); }

TWinControl* ControlOf(QWidget* widget) {
  while (widget != nullptr && widget->focusProxy() != nullptr) widget = widget->focusProxy();
  const auto* link = dynamic_cast<ControlLink*>(widget);
  return link != nullptr ? link->control() : nullptr;
}

// ---- TControl ---------------------------------------------------------------

TControl::TControl(TComponent* AOwner, TWinControl* AParent, QWidget* widget, TColor color)
    : TComponent(AOwner), FWidget(widget), FParent(AParent), FColor(color), FFont(this) {}

static QWidget* WidgetOf(TWinControl* parent) {
  return parent != nullptr ? parent->Handle() : nullptr;
}

TControl::~TControl() { delete FWidget; }

void TControl::SetBounds(int left, int top, int width, int height) {
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  FWidget->setGeometry(left, top, width, height);
}

void TControl::SetParent(TWinControl* parent) {
  FParent = parent;
  FWidget->setParent(parent != nullptr ? parent->Handle() : nullptr);
}

TForm* TControl::ParentForm() const {
  const TControl* control = this;
  while (control->FParent != nullptr) control = control->FParent;
  return dynamic_cast<TForm*>(const_cast<TControl*>(control));
}

void TControl::SetColor(TColor color) {
  if (color == FColor) return;
  FColor = color;
  ColorChanged();
  UpdateTextColor();
}

void TControl::ColorChanged() {
  FWidget->setAutoFillBackground(true);
  SetWidgetColor(FWidget, QPalette::Window, FColor);
}

void TControl::SetParentFont(bool value) {
  FParentFont = value;
  FontChanged();
}

void TControl::FontChanged() {
  if (FParentFont) {
    FWidget->setFont(QFont());  // inherit the parent's again
    FWidget->setAttribute(Qt::WA_SetFont, false);
  } else {
    FWidget->setFont(ToQtFont(FFont));
  }
  UpdateTextColor();
}

void TControl::UpdateTextColor() {
  const TControl* fontOwner = this;
  while (fontOwner->FParentFont && fontOwner->FParent != nullptr) fontOwner = fontOwner->FParent;
  const TColor specified = fontOwner->FFont.Color();
  const TColor background = TextBackground();
  const QColor text = ResolveColor(specified);
  const QColor behind = ResolveColor(background);
  // The desktop's text colour on a colour of the program's own (a right
  // answer's box) turns plain black or white; a colour of the program's own
  // keeps its hue. Under the standard light palette every text is readable
  // as specified, so nothing changes there.
  QColor readable = text;
  if (ContrastRatio(text, behind) < kReadableContrast)
    readable = IsSystemColor(specified) && !IsSystemColor(background)
                   ? PlainestReadableColor(behind)
                   : NearestReadableColor(text, behind);
  QPalette palette = FWidget->palette();
  if (palette.color(QPalette::WindowText) == readable && palette.color(QPalette::Text) == readable)
    return;  // nothing to change: spares a palette change for every box a mode change clears
  palette.setColor(QPalette::WindowText, readable);
  palette.setColor(QPalette::Text, readable);
  FWidget->setPalette(palette);
}

void TControl::SystemColorsChanged() {
  if (IsSystemColor(FColor)) ColorChanged();
  if (!FParentFont && IsSystemColor(FFont.Color())) FontChanged();
  UpdateTextColor();
}

// ---- TWinControl ------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner, TWinControl* AParent, QWidget* widget, TColor color,
                         bool tabStop)
    : TControl(AOwner, AParent, widget, color), FTabStop(tabStop) {}

bool TWinControl::CanFocus() const {
  return Handle()->isEnabled() && !Handle()->isHidden() && Handle()->focusPolicy() != Qt::NoFocus;
}

bool TWinControl::Focused() const {
  const TForm* form = ParentForm();
  return form != nullptr && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  if (TForm* form = ParentForm(); form != nullptr) form->MoveFocus(this, TFocusCause::Code);
}

// ---- TEdit ------------------------------------------------------------------

TEdit::TEdit(TComponent* AOwner, TWinControl* AParent)
    : TEdit(AOwner, AParent, new EditWidget(this, WidgetOf(AParent))) {}

TEdit::TEdit(TComponent* AOwner, TWinControl* AParent, EditWidget* widget)
    : TWinControl(AOwner, AParent, widget, clWindow, true), FEdit(widget) {
  Handle()->setFocusPolicy(Qt::StrongFocus);
  // Text comes in by the keyboard only: a drop would bypass the focus move
  // and the exit event that checks what a box holds.
  Handle()->setAcceptDrops(false);
  // The platform's edit box holds any length; the toolkit's cuts at 32767.
  FEdit->setMaxLength(std::numeric_limits<int>::max());
}

std::string TEdit::Text() const { return FromQt(FEdit->text()); }
void TEdit::SetText(const std::string& text) { FEdit->setTextByCode(ToQt(text)); }
void TEdit::SelectAll() { FEdit->selectAll(); }
std::string TEdit::SelText() const { return FromQt(FEdit->selectedText()); }
void TEdit::ColorChanged() { SetWidgetColor(Handle(), QPalette::Base, Color()); }

EditWidget::EditWidget(TEdit* edit, QWidget* parent)
    : SingleUndoLineEdit(parent), ControlLink(edit), edit_(edit) {
  connect(this, &QLineEdit::selectionChanged, this, [this] { hideSelectionWhileInactive(); });
}

bool EditWidget::event(QEvent* event) {
  const bool handled = SingleUndoLineEdit::event(event);
  if (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::PaletteChange)
    hideSelectionWhileInactive();
  return handled;
}

void EditWidget::hideSelectionWhileInactive() {
  // Only where it shows: a colour change of an active window pays nothing.
  if (isActiveWindow() || !hasSelectedText()) return;
  QPalette colours = palette();
  const QColor background = colours.color(QPalette::Inactive, QPalette::Base);
  const QColor text = colours.color(QPalette::Inactive, QPalette::Text);
  if (colours.color(QPalette::Inactive, QPalette::Highlight) == background &&
      colours.color(QPalette::Inactive, QPalette::HighlightedText) == text)
    return;
  colours.setColor(QPalette::Inactive, QPalette::Highlight, background);
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
  setPalette(colours);
}

void EditWidget::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (!NoteFocusArrival(edit_, event)) return;
  // The toolkit already selects all when tabbed into; code and refocusing need it here.
  if (edit_->AutoSelect() && event->reason() != Qt::MouseFocusReason &&
      selectedText().size() != text().size())
    selectAll();
}

void EditWidget::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!hasFrame()) return;
  QPainter painter(this);
  qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
}

QRect EditWidget::characterRect(int offset) const {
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

// ---- one level of undo -----------------------------------------------------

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

// A single-line box takes a text up to its first line break.
QString FirstLine(const QString& text) {
  const auto end = std::find_if(text.begin(), text.end(), [](QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
  });
  return end == text.end() ? text : text.left(end - text.begin());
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

void SingleUndoLineEdit::setWholeText(const QString& text) {
  const QScopedValueRollback<bool> own(ownChange_, true);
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
  if (event->preeditString().isEmpty() && event->replacementLength() == 0) {
    if (!committed.isEmpty()) {
      replaceSelection(committed, EditKind::Other);
      event->accept();
      return;
    }
    QLineEdit::inputMethodEvent(event);  // a composition ended with nothing
    return;
  }
  // Composing: the toolkit shows what is being composed in place.
  QInputMethodEvent composing(event->preeditString(), event->attributes());
  composing.setCommitString(committed, event->replacementStart(), event->replacementLength());
  const QString before = text();
  const Selection selectedBefore = selection();
  {
    const QScopedValueRollback<bool> own(ownChange_, true);
    QLineEdit::inputMethodEvent(&composing);
  }
  event->setAccepted(composing.isAccepted());
  if (text() == before) return;
  takeToolkitEdit(before, selectedBefore);
  // Dropping the history sets the text, which would end the composition.
  if (event->preeditString().isEmpty()) dropToolkitHistory();
}

void EditWidget::replaceRange(int start, int end, const QString& text) {
  const int length = static_cast<int>(this->text().size());
  start = std::clamp(start, 0, length);
  end = std::clamp(end, start, length);
  replace(start, end, FirstLine(text), EditKind::Other);
}

Qt::Alignment HorizontalAlignment(TAlignment alignment) {
  switch (alignment) {
    case taCenter:
      return Qt::AlignHCenter;
    case taRightJustify:
      return Qt::AlignRight;
    case taLeftJustify:
      break;
  }
  return Qt::AlignLeft;
}

// ---- TLabel -----------------------------------------------------------------

TLabel::TLabel(TComponent* AOwner, TWinControl* AParent)
    : TLabel(AOwner, AParent, new LabelWidget(WidgetOf(AParent))) {}

TLabel::TLabel(TComponent* AOwner, TWinControl* AParent, LabelWidget* widget)
    : TControl(AOwner, AParent, widget, clBtnFace), FLabel(widget) {
  LabelWidget* label = FLabel;
  label->setFocusPolicy(Qt::NoFocus);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}
std::string TLabel::Caption() const { return FromQt(FLabel->text()); }
void TLabel::SetCaption(const std::string& caption) {
  LabelWidget* label = FLabel;
  label->setText(ToQt(caption));
  if (FAutoSize && FPlaced) label->adjustSize();
}
void TLabel::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  FPlaced = true;
}
void TLabel::SetAlignment(TAlignment alignment) {
  FLabel->setAlignment(HorizontalAlignment(alignment) | Qt::AlignTop);
}
void TLabel::SetAutoSize(bool value) {
  FAutoSize = value;
  FLabel->setFitsCaption(value);
}

void LabelWidget::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  if (!shown_ && fitsCaption_) adjustSize();
  shown_ = true;
}
void LabelWidget::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange && shown_ && fitsCaption_) adjustSize();
}
void TLabel::SetTransparent(bool value) {
  FTransparent = value;
  Handle()->setAutoFillBackground(!value);
  UpdateTextColor();
}
TColor TLabel::TextBackground() const {
  return FTransparent && Parent() != nullptr ? Parent()->Color() : Color();
}
void TLabel::ColorChanged() {
  SetWidgetColor(Handle(), QPalette::Window, Color());
  Handle()->setAutoFillBackground(!FTransparent);
}

// ---- TPanel -----------------------------------------------------------------

TPanel::TPanel(TComponent* AOwner, TWinControl* AParent)
    : TPanel(AOwner, AParent, new PanelWidget(this, WidgetOf(AParent))) {}

TPanel::TPanel(TComponent* AOwner, TWinControl* AParent, PanelWidget* widget)
    : TWinControl(AOwner, AParent, widget, clBtnFace, false), FPanel(widget) {
  PanelWidget* panel = FPanel;
  panel->setFocusPolicy(Qt::NoFocus);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(FBevelWidth);
  panel->setAlignment(Qt::AlignCenter);
  panel->setAutoFillBackground(true);
}
std::string TPanel::Caption() const { return FromQt(FPanel->text()); }
void TPanel::SetCaption(const std::string& caption) { FPanel->setText(ToQt(caption)); }
void TPanel::SetBevelWidth(int width) {
  FBevelWidth = width;
  FPanel->setLineWidth(width);
}
void TPanel::ColorChanged() { SetWidgetColor(Handle(), QPalette::Window, Color()); }

// ---- THeaderControl ---------------------------------------------------------

HeaderWidget::HeaderWidget(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), sections_(new QStandardItemModel(this)) {
  setModel(sections_);
  setFocusPolicy(Qt::NoFocus);
  setSectionsClickable(true);  // sections look like buttons and show a pressed state
  setHighlightSections(false);
  setSectionResizeMode(QHeaderView::Interactive);
  setStretchLastSection(false);
  setSectionsMovable(false);
  setMinimumSectionSize(1);
  // Pressed on a section, not on a divider being dragged.
  connect(this, &QHeaderView::sectionPressed, this, [this](int section) {
    pressedSection_ = section;
    viewport()->update();
  });
}

void HeaderWidget::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  painter->save();  // the style may leave the painter clipped
  QHeaderView::paintSection(painter, rect, logicalIndex);
  painter->restore();
  if (logicalIndex == pressedSection_) qDrawWinPanel(painter, rect, palette(), /*sunken=*/true);
}

void HeaderWidget::mouseReleaseEvent(QMouseEvent* event) {
  QHeaderView::mouseReleaseEvent(event);
  if (pressedSection_ < 0 || (event->buttons() & Qt::LeftButton) != 0) return;
  pressedSection_ = -1;
  viewport()->update();
}

THeaderControl::THeaderControl(TComponent* AOwner, TWinControl* AParent)
    : THeaderControl(AOwner, AParent, new HeaderWidget(WidgetOf(AParent))) {}

THeaderControl::THeaderControl(TComponent* AOwner, TWinControl* AParent, HeaderWidget* widget)
    : TWinControl(AOwner, AParent, widget, clBtnFace, false), FHeader(widget) {}

void THeaderControl::SetSections(const std::vector<THeaderSection>& sections) {
  FSections = sections;
  HeaderWidget* header = FHeader;
  QStandardItemModel* model = header->sections();
  model->setColumnCount(static_cast<int>(sections.size()));
  for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
    const THeaderSection& section = sections[static_cast<std::size_t>(i)];
    const Qt::Alignment alignment = HorizontalAlignment(section.Alignment) | Qt::AlignVCenter;
    model->setHeaderData(i, Qt::Horizontal, ToQt(section.Text));
    model->setHeaderData(i, Qt::Horizontal, QVariant::fromValue(alignment), Qt::TextAlignmentRole);
    header->resizeSection(i, section.Width);
  }
}

void THeaderControl::SetDragReorder(bool value) { FHeader->setSectionsMovable(value); }

// ---- TComboBox --------------------------------------------------------------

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
  lineEdit()->setMaxLength(std::numeric_limits<int>::max());  // no limit, as the boxes have none
  connect(this, &QComboBox::activated, this, [this](int) {
    if (!editing_) combo_->Change();
  });
  // The toolkit selects the item equal to the text when editing finishes
  // (focus leaving, Enter) and reports it as a pick; the item stays what the
  // last edit made it.
  QObject::disconnect(lineEdit(), QMetaMethod::fromSignal(&QLineEdit::editingFinished), this,
                      QMetaMethod());
  view()->installEventFilter(this);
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
  QComboBox::focusInEvent(event);
  NoteFocusArrival(combo_, event);
}
