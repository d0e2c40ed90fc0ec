// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit widgets behind the controls of controls.h, and what they share.
// Each knows its control and hands what happens to it to the control or its
// form. The drop-down box's widget is in combobox.h, the form's in forms.h.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStandardItemModel>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "vcl/controls.h"
#include "vcl/qt/focusmark.h"
#include "vcl/qt/selectionleft.h"
#include "vcl/qt/singleundolineedit.h"
#include "vcl/qt/strings.h"
#include "vcl/qt/widgetcolor.h"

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

// The widget a control made with this parent is made inside.
inline QWidget* WidgetOf(TWinControl* parent) {
  return parent != nullptr ? parent->Handle() : nullptr;
}

// The focusable control a widget belongs to, following focus proxies.
TWinControl* ControlOf(QWidget* widget);

class EditWidget : public SingleUndoLineEdit, public ControlLink {
 public:
  EditWidget(TEdit* edit, QWidget* parent);
  // It and its neighbours moved (a new scale): what they leave showing of
  // it is found again when it is next painted.
  void placeChanged() { uncovered_ = QRect(); }

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // The sunken two-pixel border, whatever the style draws; while the box
  // has the focus, its focus mark in its place, inside what the boxes
  // stacked over this one leave showing.
  void paintEvent(QPaintEvent* event) override;

 private:
  FocusMark focusMark_;
  QRect uncovered_;

  // The box has no focus while its window is inactive, and then shows no
  // selection: the inactive window's colours draw a selection as none.
  void hideSelectionWhileInactive();
  TEdit* edit_;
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
// font), and again when that font changes. Shown in a window not yet on
// screen, it fits when the window is first exposed, before anything is
// drawn: measuring loads the font, which the window need not wait for.
class LabelWidget : public QLabel {
 public:
  explicit LabelWidget(QWidget* parent) : QLabel(parent) {}
  void setFitsCaption(bool fits) { fitsCaption_ = fits; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool fitsCaption_ = true;
  bool shown_ = false;
  QPointer<QWindow> exposureAwaited_;  // the window whose first exposure fits the label
};

class PanelWidget : public QLabel, public ControlLink {
 public:
  PanelWidget(TPanel* panel, QWidget* parent) : QLabel(parent), ControlLink(panel) {}
};

// The font at a scale (TForm::Scale): its height grows by it.
QFont ToQtFont(const TFont& font, double scale = 1.0);
// A control's bounds as shown at a scale: each edge scaled and rounded, so
// controls that meet or overlap by a pixel go on doing so.
QRect ScaledBounds(int left, int top, int width, int height, double scale);
// The toolkit's horizontal alignment for a control's or a section's.
Qt::Alignment HorizontalAlignment(TAlignment alignment);
