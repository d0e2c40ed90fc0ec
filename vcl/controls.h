// SPDX-License-Identifier: GPL-3.0-or-later
// The controls a form is built from. Each owns a toolkit widget privately;
// what happens to the widget comes back here as the control's events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rtl/graphics.h"
#include "vcl/classes.h"

class QWidget;  // the toolkit widget behind a control; never touched outside vcl
// Each control's own widget class (vcl/qt/controls.h, forms.h), which it
// holds typed. The drop-down box is in combobox.h.
class EditWidget;
class LabelWidget;
class PanelWidget;
class HeaderWidget;
class TWinControl;
class TForm;

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;  // a set of TFontStyle bits

class TControl;

// A control's font. Height is in pixels at 96 dpi, negative for the height
// of the characters (the usual way layouts give it), positive for the cell.
class TFont {
 public:
  explicit TFont(TControl* control) : FControl(control) {}
  [[nodiscard]] const std::string& Name() const { return FName; }
  [[nodiscard]] int Height() const { return FHeight; }
  [[nodiscard]] TColor Color() const { return FColor; }
  [[nodiscard]] TFontStyles Style() const { return FStyle; }
  void SetName(const std::string& name);
  void SetHeight(int height);
  void SetColor(TColor color);
  void SetStyle(TFontStyles style);

 private:
  void Changed();
  TControl* FControl;
  std::string FName = "MS Sans Serif";
  int FHeight = -11;
  TColor FColor = clWindowText;
  TFontStyles FStyle = 0;
};

// A control made with a parent is made inside it: its widget is never a
// window of its own first.
class TControl : public TComponent {
 public:
  ~TControl() override;

  [[nodiscard]] int Left() const { return FLeft; }
  [[nodiscard]] int Top() const { return FTop; }
  [[nodiscard]] virtual int Width() const { return FWidth; }
  [[nodiscard]] virtual int Height() const { return FHeight; }
  virtual void SetBounds(int left, int top, int width, int height);

  [[nodiscard]] TWinControl* Parent() const { return FParent; }
  void SetParent(TWinControl* parent);
  // The form this control sits on (itself for a form).
  [[nodiscard]] TForm* ParentForm() const;

  [[nodiscard]] TColor Color() const { return FColor; }
  virtual void SetColor(TColor color);
  TFont& Font() { return FFont; }
  [[nodiscard]] const TFont& Font() const { return FFont; }
  [[nodiscard]] bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool value);

  // The widget behind the control, for the layer and its tests.
  [[nodiscard]] QWidget* Handle() const { return FWidget; }

  // Resolves the system colours it uses again, after the desktop's palette changed.
  void SystemColorsChanged();
  // Its form's scale changed (TForm::Scale): its place, size and font follow.
  virtual void ScaleChanged();

 protected:
  TControl(TComponent* AOwner, TWinControl* AParent, QWidget* widget, TColor color);
  friend class TFont;
  virtual void FontChanged();
  virtual void ColorChanged();
  // What is behind the control's text: its own colour, unless it shows its parent's.
  [[nodiscard]] virtual TColor TextBackground() const { return FColor; }
  // Draws the text in its font's colour, or where that would be too faint on
  // TextBackground() (under some desktop palettes), in a readable one.
  void UpdateTextColor();
  // The scale of the form it sits on, by which its bounds and font are shown.
  [[nodiscard]] double FormScale() const;

 private:
  QWidget* FWidget;
  TWinControl* FParent = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  TColor FColor;
  TFont FFont;
  bool FParentFont = true;
};

// A control that can hold the focus.
class TWinControl : public TControl {
 public:
  [[nodiscard]] int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int value) { FTabOrder = value; }
  [[nodiscard]] bool TabStop() const { return FTabStop; }
  void SetTabStop(bool value) { FTabStop = value; }
  [[nodiscard]] bool CanFocus() const;
  [[nodiscard]] bool Focused() const;
  // Moves the focus here the way code does: the control being left gets its
  // exit event first, and its handler may keep the focus.
  void SetFocus();

  TNotifyEvent OnExit;

 protected:
  TWinControl(TComponent* AOwner, TWinControl* AParent, QWidget* widget, TColor color,
              bool tabStop);

 private:
  int FTabOrder = -1;
  bool FTabStop;
};

class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* AOwner, TWinControl* AParent = nullptr);
  [[nodiscard]] std::string Text() const;
  void SetText(const std::string& text);
  [[nodiscard]] bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool value) { FAutoSelect = value; }
  void SelectAll();
  [[nodiscard]] std::string SelText() const;
  void ScaleChanged() override;

 protected:
  void ColorChanged() override;

 private:
  TEdit(TComponent* AOwner, TWinControl* AParent, EditWidget* widget);
  EditWidget* FEdit;
  bool FAutoSelect = true;
};

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* AOwner, TWinControl* AParent = nullptr);
  [[nodiscard]] std::string Caption() const;
  void SetCaption(const std::string& caption);
  void SetAlignment(TAlignment alignment);
  void SetAutoSize(bool value);
  void SetTransparent(bool value);
  [[nodiscard]] bool Transparent() const { return FTransparent; }
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void ColorChanged() override;
  [[nodiscard]] TColor TextBackground() const override;

 private:
  TLabel(TComponent* AOwner, TWinControl* AParent, LabelWidget* widget);
  LabelWidget* FLabel;
  bool FAutoSize = true;
  bool FTransparent = false;
  // A label is fitted to its caption once placed: the bounds it is first
  // given were made for its caption, and measuring the text before then
  // would load fonts long before anything is drawn.
  bool FPlaced = false;
};

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* AOwner, TWinControl* AParent = nullptr);
  [[nodiscard]] std::string Caption() const;
  void SetCaption(const std::string& caption);
  void SetBevelWidth(int width);
  [[nodiscard]] int BevelWidth() const { return FBevelWidth; }

 protected:
  void ColorChanged() override;

 private:
  TPanel(TComponent* AOwner, TWinControl* AParent, PanelWidget* widget);
  PanelWidget* FPanel;
  int FBevelWidth = 1;
};

struct THeaderSection {
  int Width = 50;
  std::string Text;
  TAlignment Alignment = taLeftJustify;
};

class THeaderControl : public TWinControl {
 public:
  explicit THeaderControl(TComponent* AOwner, TWinControl* AParent = nullptr);
  void SetSections(const std::vector<THeaderSection>& sections);
  [[nodiscard]] const std::vector<THeaderSection>& Sections() const { return FSections; }
  void SetDragReorder(bool value);
  void ScaleChanged() override;

 private:
  THeaderControl(TComponent* AOwner, TWinControl* AParent, HeaderWidget* widget);
  void SizeSections();
  HeaderWidget* FHeader;
  std::vector<THeaderSection> FSections;
};
