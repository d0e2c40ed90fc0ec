// SPDX-License-Identifier: GPL-3.0-or-later
// The controls and the widgets behind them; the line edit with one level of
// undo and the drop-down box are units of their own.
#include "vcl/controls.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "vcl/forms.h"
#include "vcl/qt/controls.h"
#include "vcl/qt/focus.h"
#include "vcl/qt/forms.h"
#include "vcl/qt/readable.h"
#include "vcl/qt/system.h"

// ---- fonts ------------------------------------------------------------------

// The layout was made for a narrow sans serif. Where the system has a
// substitute of its own for the name (Windows), it is taken, as the
// original platform takes it; elsewhere the condensed face of the installed
// sans serif has its text height and nearly its widths. It is asked for by
// its own family: a family the machine lacks would first send the toolkit
// through its fallback search.
static QString QtFamily(const std::string& name) {
  QString family = ToQt(name);
  if (QString substitute = SystemFontSubstitute(family); !substitute.isEmpty()) return substitute;
  if (family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("DejaVu Sans Condensed");
  return family;
}

QFont ToQtFont(const TFont& font, double scale) {
  QFont result(QtFamily(font.Name()));
  result.setPixelSize(std::max(1, static_cast<int>(std::lround(std::abs(font.Height()) * scale))));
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

TControl::~TControl() { delete FWidget; }

QRect ScaledBounds(int left, int top, int width, int height, double scale) {
  // At the toolkit's own scale (the usual one) every edge stays where it is.
  if (scale == 1.0) return {left, top, width, height};
  const auto edge = [scale](int at) { return static_cast<int>(std::lround(at * scale)); };
  return QRect(QPoint(edge(left), edge(top)),
               QPoint(edge(left + width) - 1, edge(top + height) - 1));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  FWidget->setGeometry(ScaledBounds(left, top, width, height, FormScale()));
}

double TControl::FormScale() const {
  const TForm* form = ParentForm();
  return form != nullptr ? form->Scale() : 1.0;
}

void TControl::ScaleChanged() {
  FWidget->setGeometry(ScaledBounds(FLeft, FTop, FWidth, FHeight, FormScale()));
  if (!FParentFont) FontChanged();  // the others follow the form's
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
  // The colour may tell a verdict, which a screen reader hears in words.
  if (TForm* form = ParentForm(); form != nullptr && form != this) form->ControlLookChanged(this);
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
    FWidget->setFont(ToQtFont(FFont, FormScale()));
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
  // The toolkit sends screen readers a caret move the first time a line edit
  // changes focus, just before the focus event, and a reader then takes the
  // box as already announced and never says its name. A caret set here is
  // that first move, made before anyone listens and without a new layout.
  FEdit->setCursorPosition(0);
}

std::string TEdit::Text() const { return FromQt(FEdit->text()); }
void TEdit::SetText(const std::string& text) { FEdit->setTextByCode(ToQt(text)); }
void TEdit::SelectAll() {
  // The toolkit's selectAll lays the whole text out again (a long text's
  // answer spent most of its time there); selecting the same range, the
  // caret at its end, does not, and does nothing when it is selected.
  const auto length = static_cast<int>(FEdit->text().size());
  if (length > 0) FEdit->setSelection(0, length);
}
std::string TEdit::SelText() const { return FromQt(FEdit->selectedText()); }
void TEdit::ColorChanged() { SetWidgetColor(Handle(), QPalette::Base, Color()); }
void TEdit::ScaleChanged() {
  TControl::ScaleChanged();
  FEdit->placeChanged();
}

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
  if (parentWidget() != nullptr) uncovered_ = UncoveredRect(this);
  const SelectionLeftToTheFocus told(this);
  QLineEdit::focusInEvent(event);
  if (!NoteFocusArrival(edit_, event)) return;
  // The toolkit already selects all when tabbed into; code and refocusing need it here.
  if (edit_->AutoSelect() && event->reason() != Qt::MouseFocusReason) edit_->SelectAll();
}

void EditWidget::paintEvent(QPaintEvent* event) {
  SingleUndoLineEdit::paintEvent(event);
  if (!hasFrame()) return;
  QPainter painter(this);
  if (hasFocus()) {
    if (!uncovered_.isValid() && parentWidget() != nullptr) uncovered_ = UncoveredRect(this);
    focusMark_.paint(painter, *this, uncovered_.isValid() ? uncovered_ & rect() : rect(),
                     [this](QPainter& unfocused) {
                       // What paintEvent draws of the box without the focus, but its text.
                       QStyleOptionFrame panel;
                       initStyleOption(&panel);
                       panel.state &= ~QStyle::State_HasFocus;
                       style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &unfocused, this);
                       qDrawWinPanel(&unfocused, rect(), palette(), /*sunken=*/true);
                     });
  } else
    qDrawWinPanel(&painter, rect(), palette(), /*sunken=*/true);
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
  if (!shown_ && fitsCaption_) {
    QWindow* screenWindow = window()->windowHandle();
    if (screenWindow != nullptr && !screenWindow->isExposed()) {
      exposureAwaited_ = screenWindow;
      screenWindow->installEventFilter(this);
    } else
      adjustSize();
  }
  shown_ = true;
}
bool LabelWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == exposureAwaited_ && event->type() == QEvent::Expose) {
    exposureAwaited_->removeEventFilter(this);
    exposureAwaited_ = nullptr;
    if (fitsCaption_) adjustSize();
  }
  return QLabel::eventFilter(watched, event);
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
  }
  SizeSections();
}

void THeaderControl::SizeSections() {
  // Each divider where the scale puts it, as the boxes' edges below it.
  const double scale = FormScale();
  int left = 0;
  for (int i = 0; i < static_cast<int>(FSections.size()); ++i) {
    const int right = left + FSections[static_cast<std::size_t>(i)].Width;
    FHeader->resizeSection(i, static_cast<int>(std::lround(right * scale)) -
                                  static_cast<int>(std::lround(left * scale)));
    left = right;
  }
}

void THeaderControl::ScaleChanged() {
  TControl::ScaleChanged();
  SizeSections();
}

void THeaderControl::SetDragReorder(bool value) { FHeader->setSectionsMovable(value); }
