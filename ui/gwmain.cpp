// The main form's handlers, and the tables that publish its controls and
// handlers to the form description by name.
#include "ui/gwmain.h"

#include <array>
#include <utility>

#include "drill/drillmodes.h"
#include "drill/rndmstrs.h"
#include "rtl/random.h"
#include "rtl/resstr.h"
#include "rtl/sysutils.h"
#include "vcl/dialogs.h"

extern const std::string_view gwmainFormDescription;

TfrmGridwise* frmGridwise = nullptr;

TfrmGridwise::TfrmGridwise(TComponent* AOwner) : TForm(AOwner), FMode(dmMultiplication) {}

namespace {
const TResourceString SModeBoxName{"TfrmGridwise", "SModeBoxName",
                                   QT_TRANSLATE_NOOP("TfrmGridwise", "Mode")};
}  // namespace

void TfrmGridwise::FormCreate(TObject* /*Sender*/) {
  Randomize();
  cbxMode->SetItemIndex(0);
  FMode = dmMultiplication;
  Constraints().SetMaxWidth(Width());
  Constraints().SetMaxHeight(Height());
  Constraints().SetMinWidth(Width());
  Constraints().SetMinHeight(Height());
  Font().SetName("MS Sans Serif");
  SetScaled(true);
  SetAutoScroll(false);
}

void TfrmGridwise::edt00Exit(TObject* Sender) {
  auto* box = dynamic_cast<TEdit*>(Sender);
  if (box == nullptr) return;
  const std::string text = box->Text();
  if (text.empty()) return;
  bool right = false;
  try {
    right = CheckAnswer(FMode, TAnswerBox{box->Name(), box->Tag}, text);
  } catch (const EConvertError&) {
    box->SetFocus();
    throw;
  }
  if (right) {
    box->SetColor(ModeInfo(FMode).Color);
    MessageDlg(LoadPraise(DrawPraise()), TMsgDlgType::mtInformation);
  } else {
    box->SetFocus();
    MessageDlg(LoadResString(STryAgain), TMsgDlgType::mtInformation);
  }
}

void TfrmGridwise::cbxModeChange(TObject* /*Sender*/) {
  auto ClearCells = [this] {
    for (int i = 0; i < ComponentCount(); ++i) {
      if (auto* box = dynamic_cast<TEdit*>(Components(i)); box != nullptr) {
        box->SetText("");
        box->SetColor(clWindow);
      }
    }
  };

  if (const auto mode = ModeForItemIndex(cbxMode->ItemIndex()); mode.has_value()) {
    FMode = *mode;
    lblModeSymbol->SetCaption(std::string(ModeInfo(FMode).Symbol));
    SetCaption(LoadResString(kDrillModesContext, ModeInfo(FMode).Caption));
  } else {
    MessageDlg(LoadResString(SUnknownMode), TMsgDlgType::mtInformation);
  }
  ClearCells();
  edt00->SetFocus();
}

// ---- for screen readers --------------------------------------------------------

std::string TfrmGridwise::AccessibleName(const TControl* control) const {
  if (control == cbxMode) return LoadResString(SModeBoxName);
  const auto* box = dynamic_cast<const TEdit*>(control);
  if (box == nullptr) return {};
  const TBoxOperands operands = BoxOperands(TAnswerBox{box->Name(), box->Tag});
  return Format(LoadResString(kDrillModesContext, ModeInfo(FMode).Spoken),
                {IntToStr(operands.Column), IntToStr(operands.Row)});
}

// ---- publishing ---------------------------------------------------------------

std::string_view TfrmGridwise::FormDescription() const { return gwmainFormDescription; }

TNotifyEvent TfrmGridwise::FindMethod(std::string_view name) {
  using Handler = void (TfrmGridwise::*)(TObject*);
  static constexpr std::array<std::pair<std::string_view, Handler>, 3> handlers{{
      {"FormCreate", &TfrmGridwise::FormCreate},
      {"edt00Exit", &TfrmGridwise::edt00Exit},
      {"cbxModeChange", &TfrmGridwise::cbxModeChange},
  }};
  for (const auto& entry : handlers) {
    const Handler handler = entry.second;
    if (entry.first == name) return [this, handler](TObject* Sender) { (this->*handler)(Sender); };
  }
  return {};
}

namespace {
template <class T>
bool Bind(T*& field, TComponent* component, const std::string& name) {
  field = dynamic_cast<T*>(component);
  if (field == nullptr) throw Exception("field '" + name + "' is of another class");
  return true;
}
}  // namespace

bool TfrmGridwise::BindField(const std::string& name, TComponent* component) {
#define GWMAIN_BIND_FIELD(Class, Name) \
  if (name == #Name) return Bind(Name, component, name);
  GWMAIN_CONTROLS(GWMAIN_BIND_FIELD)
#undef GWMAIN_BIND_FIELD
  return false;
}

std::string TfrmGridwise::MissingField() const {
#define GWMAIN_CHECK_FIELD(Class, Name) \
  if ((Name) == nullptr) return #Name;
  GWMAIN_CONTROLS(GWMAIN_CHECK_FIELD)
#undef GWMAIN_CHECK_FIELD
  return {};
}
