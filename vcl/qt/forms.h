// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit widget behind a form: its window. What it does is the focus
// protocol's (vcl/focus.cpp).
#pragma once

#include <QKeyEvent>
#include <QWidget>

#include "vcl/forms.h"
#include "vcl/qt/controls.h"

class FormWidget : public QWidget, public ControlLink {
 public:
  explicit FormWidget(TForm* form) : ControlLink(form), form_(form) {}
  // Scales the form for a key that asks it to (TForm::StepScale); answers
  // whether the key was one. The application asks it of every key pressed
  // in the window, before the focused control has it.
  bool scaleKey(const QKeyEvent* event);

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  TForm* form_;
};
