// The main form: the grid of answer boxes, the mode box and their handlers.
// Members follow the platform's naming: published controls by their control
// names, private fields with F, handlers named control plus event.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vcl/forms.h"

// The drill mode, declared here only by name: the drill rules are the form's
// own business, so a user of the form (the start-up block) cannot reach them.
enum TDrillMode : std::uint8_t;

// The published controls, in the order the description creates them.
#define GWMAIN_CONTROLS(X) \
  X(TLabel, lblModeSymbol) \
  X(TLabel, Label1)        \
  X(TLabel, Label2)        \
  X(THeaderControl, hdr)   \
  X(TPanel, pnl0)          \
  X(TEdit, edt00)          \
  X(TEdit, edt10)          \
  X(TEdit, edt20)          \
  X(TEdit, Edit86)         \
  X(TEdit, Edit91)         \
  X(TEdit, Edit92)         \
  X(TEdit, Edit89)         \
  X(TEdit, Edit93)         \
  X(TEdit, Edit94)         \
  X(TEdit, Edit90)         \
  X(TPanel, Panel1)        \
  X(TEdit, edt01)          \
  X(TEdit, Edit87)         \
  X(TEdit, Edit2)          \
  X(TEdit, Edit88)         \
  X(TEdit, Edit3)          \
  X(TEdit, Edit8)          \
  X(TEdit, Edit4)          \
  X(TEdit, Edit9)          \
  X(TEdit, Edit5)          \
  X(TEdit, Edit10)         \
  X(TPanel, Panel2)        \
  X(TEdit, edt02)          \
  X(TEdit, Edit7)          \
  X(TEdit, Edit11)         \
  X(TEdit, Edit12)         \
  X(TEdit, Edit13)         \
  X(TEdit, Edit14)         \
  X(TEdit, Edit19)         \
  X(TEdit, Edit15)         \
  X(TEdit, Edit20)         \
  X(TEdit, Edit25)         \
  X(TPanel, Panel3)        \
  X(TEdit, edt03)          \
  X(TEdit, Edit21)         \
  X(TEdit, Edit17)         \
  X(TEdit, Edit22)         \
  X(TEdit, Edit18)         \
  X(TEdit, Edit23)         \
  X(TEdit, Edit28)         \
  X(TEdit, Edit24)         \
  X(TEdit, Edit29)         \
  X(TEdit, Edit30)         \
  X(TPanel, Panel4)        \
  X(TEdit, edt04)          \
  X(TEdit, Edit31)         \
  X(TEdit, Edit27)         \
  X(TEdit, Edit32)         \
  X(TEdit, Edit33)         \
  X(TEdit, Edit38)         \
  X(TEdit, Edit34)         \
  X(TEdit, Edit35)         \
  X(TEdit, Edit40)         \
  X(TEdit, Edit39)         \
  X(TPanel, Panel5)        \
  X(TEdit, edt05)          \
  X(TEdit, Edit41)         \
  X(TEdit, Edit37)         \
  X(TEdit, Edit42)         \
  X(TEdit, Edit43)         \
  X(TEdit, Edit48)         \
  X(TEdit, Edit44)         \
  X(TEdit, Edit45)         \
  X(TEdit, Edit50)         \
  X(TEdit, Edit49)         \
  X(TPanel, Panel6)        \
  X(TEdit, edt06)          \
  X(TEdit, Edit51)         \
  X(TEdit, Edit47)         \
  X(TEdit, Edit52)         \
  X(TEdit, Edit53)         \
  X(TEdit, Edit54)         \
  X(TEdit, Edit55)         \
  X(TEdit, Edit61)         \
  X(TEdit, Edit67)         \
  X(TEdit, Edit73)         \
  X(TPanel, Panel7)        \
  X(TEdit, edt07)          \
  X(TEdit, Edit62)         \
  X(TEdit, Edit57)         \
  X(TEdit, Edit58)         \
  X(TEdit, Edit59)         \
  X(TEdit, Edit60)         \
  X(TEdit, Edit66)         \
  X(TEdit, Edit64)         \
  X(TEdit, Edit63)         \
  X(TEdit, Edit68)         \
  X(TPanel, Panel8)        \
  X(TEdit, edt08)          \
  X(TEdit, Edit69)         \
  X(TEdit, Edit80)         \
  X(TEdit, Edit75)         \
  X(TEdit, Edit81)         \
  X(TEdit, Edit70)         \
  X(TEdit, Edit76)         \
  X(TEdit, Edit82)         \
  X(TEdit, Edit65)         \
  X(TEdit, Edit71)         \
  X(TPanel, Panel9)        \
  X(TEdit, edt09)          \
  X(TEdit, Edit83)         \
  X(TEdit, Edit72)         \
  X(TEdit, Edit78)         \
  X(TEdit, Edit84)         \
  X(TEdit, Edit79)         \
  X(TEdit, Edit85)         \
  X(TEdit, Edit98)         \
  X(TEdit, Edit97)         \
  X(TEdit, Edit96)         \
  X(TComboBox, cbxMode)

class TfrmGridwise : public TForm {
 public:
  explicit TfrmGridwise(TComponent* AOwner);

#define GWMAIN_DECLARE_FIELD(Class, Name) Class* Name = nullptr;
  GWMAIN_CONTROLS(GWMAIN_DECLARE_FIELD)
#undef GWMAIN_DECLARE_FIELD

  void FormCreate(TObject* Sender);
  void edt00Exit(TObject* Sender);
  void cbxModeChange(TObject* Sender);

  [[nodiscard]] TDrillMode Mode() const { return FMode; }

  // What a screen reader calls a control: a box by the fact it stands for
  // in the current mode ("3 times 4"), the mode box by its purpose.
  [[nodiscard]] std::string AccessibleName(const TControl* control) const override;

  [[nodiscard]] std::string_view ClassName() const override { return "TfrmGridwise"; }
  [[nodiscard]] std::string_view FormDescription() const override;
  [[nodiscard]] std::string_view FormDescriptionName() const override { return "gwmain.form"; }
  [[nodiscard]] TNotifyEvent FindMethod(std::string_view name) override;
  bool BindField(const std::string& name, TComponent* component) override;
  [[nodiscard]] std::string MissingField() const override;

 private:
  TDrillMode FMode;
};

extern TfrmGridwise* frmGridwise;
