// SPDX-License-Identifier: GPL-3.0-or-later
// The main form: the grid of answer boxes, the mode box and their handlers.
// Members follow the platform's naming: published controls by their control
// names, private fields with F, handlers named control plus event.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/gwmain_published.h"
#include "vcl/forms.h"

// The drill mode, declared here only by name: the drill rules are the form's
// own business, so a user of the form (the start-up block) cannot reach them.
enum TDrillMode : std::uint8_t;

// The published controls, one field for each control of gwmain.form by its
// name, come from the generated TfrmGridwiseFields.
class TfrmGridwise : public TfrmGridwiseFields {
 public:
  explicit TfrmGridwise(TComponent* AOwner);

  void FormCreate(TObject* Sender);
  void edt00Exit(TObject* Sender);
  void cbxModeChange(TObject* Sender);

  [[nodiscard]] TDrillMode Mode() const { return FMode; }

  // What a screen reader calls a control: a box by the fact it stands for
  // in the current mode ("3 times 4"), the mode box by its purpose.
  [[nodiscard]] std::string AccessibleName(const TControl* control) const override;
  // What it adds of a box: that it was answered right, as its colour shows.
  [[nodiscard]] std::string AccessibleDescription(const TControl* control) const override;

 private:
  TDrillMode FMode;
};

extern TfrmGridwise* frmGridwise;
