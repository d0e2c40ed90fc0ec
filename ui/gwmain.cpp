// SPDX-License-Identifier: GPL-3.0-or-later
// The main form's handlers, and the table that publishes them and its
// controls to the form description by name.
#include "ui/gwmain.h"

#include "drill/drillmodes.h"
#include "drill/rndmstrs.h"
#include "rtl/random.h"
#include "rtl/resstr.h"
#include "rtl/sysutils.h"
#include "vcl/dialogs.h"
#include "vcl/stored/formbuilder.h"

// Runs the drill on screen: picking an entry in the mode box sets FMode, and leaving an answer box
// checks its text under that mode. FMode is the state the handlers share, so the colour of a right
// answer, the captions and the names given to screen readers follow it. Handlers are reached
// through the constant table, which the constructor hands to the base class.
extern const std::string_view gwmainFormStream;

TfrmGridwise* frmGridwise = nullptr;

namespace {
// The controls' fields and the handlers, as the description names them
// (generated from it: a handler it binds that the class lacks fails to compile).
constexpr TPublishedTable kPublished{TfrmGridwiseFields::DescribedClassName,
                                     TfrmGridwiseFields::DescriptionName,
                                     &gwmainFormStream,
                                     TfrmGridwiseFieldsTable,
                                     TfrmGridwiseMethodsTable<TfrmGridwise>,
                                     &BuildForm};
}  // namespace

TfrmGridwise::TfrmGridwise(TComponent* AOwner)
    : TfrmGridwiseFields(AOwner, kPublished), FMode(dmMultiplication) {}

namespace {
const TResourceString SModeBoxName{"TfrmGridwise", "SModeBoxName",
                                   QT_TRANSLATE_NOOP("TfrmGridwise", "Mode")};
// What a screen reader adds to a box answered right, as its colour shows it.
const TResourceString SRightAnswer{"TfrmGridwise", "SRightAnswer",
                                   QT_TRANSLATE_NOOP("TfrmGridwise", "right")};
}  // namespace

void TfrmGridwise::FormCreate(TObject* /*Sender*/) {
  Randomize();
  cbxMode->SetItemIndex(0);
  // Set by hand, because selecting an item by code raises no OnChange and cbxModeChange does not
  // run.
  FMode = dmMultiplication;
  // Maximum and minimum both take the current size, which leaves the window no room to be resized.
  Constraints().SetMaxWidth(Width());
  Constraints().SetMaxHeight(Height());
  Constraints().SetMinWidth(Width());
  Constraints().SetMinHeight(Height());
  Font().SetName("MS Sans Serif");
  SetScaled(true);
  SetAutoScroll(false);
}

// Works on whichever box sent the event; an empty box is left without a check, so the pupil can
// pass through it.
void TfrmGridwise::edt00Exit(TObject* Sender) {
  auto* box = dynamic_cast<TEdit*>(Sender);
  if (box == nullptr) return;
  const std::string text = box->Text();
  if (text.empty()) return;
  bool right = false;
  try {
    right = CheckAnswer(FMode, TAnswerBox{box->Name(), box->Tag}, text);
  } catch (const EConvertError&) {
    // Text that does not convert keeps the pupil in the box; the rethrow leaves reporting the
    // error to the caller.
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
    // FMode must change before the lines below, which look up the symbol, caption and spoken names
    // by it.
    FMode = *mode;
    lblModeSymbol->SetCaption(std::string(ModeInfo(FMode).Symbol));
    SetCaption(LoadResString(kDrillModesContext, ModeInfo(FMode).Caption));
    AccessibleNamesChanged();  // the boxes stand for other facts now
  } else {
    MessageDlg(LoadResString(SUnknownMode), TMsgDlgType::mtInformation);
  }
  // Runs for an unknown mode too: FMode then keeps its earlier value, but the answers are still
  // cleared.
  ClearCells();
  edt00->SetFocus();
}

// ---- for screen readers --------------------------------------------------------

std::string TfrmGridwise::AccessibleName(const TControl* control) const {
  if (control == cbxMode) return LoadResString(SModeBoxName);
  const auto* box = dynamic_cast<const TEdit*>(control);
  if (box == nullptr) return {};
  return SpokenFact(FMode, BoxOperands(TAnswerBox{box->Name(), box->Tag}));
}

std::string TfrmGridwise::AccessibleDescription(const TControl* control) const {
  const auto* box = dynamic_cast<const TEdit*>(control);
  if (box == nullptr || box->Color() != ModeInfo(FMode).Color) return {};
  return LoadResString(SRightAnswer);
}
