// SPDX-License-Identifier: GPL-3.0-or-later
// The drop-down box: a control of its own, with its widget (qt/combobox.h)
// in combobox.cpp.
#pragma once

#include <string>
#include <vector>

#include "vcl/classes.h"
#include "vcl/controls.h"

class ComboWidget;  // the toolkit widget behind it, never touched outside vcl

// An editable drop-down box with autocompletion.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* AOwner, TWinControl* AParent = nullptr);
  void SetItems(const std::vector<std::string>& items);
  [[nodiscard]] std::vector<std::string> Items() const;
  // -1 when no item is selected.
  [[nodiscard]] int ItemIndex() const;
  // Selecting by code raises no OnChange.
  void SetItemIndex(int index);
  [[nodiscard]] std::string Text() const;

  TNotifyEvent OnChange;

  // Raised by the widget when the pupil changes the box.
  void Change();

 protected:
  void ColorChanged() override;

 private:
  TComboBox(TComponent* AOwner, TWinControl* AParent, ComboWidget* widget);
  ComboWidget* FCombo;
};
