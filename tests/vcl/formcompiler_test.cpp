// SPDX-License-Identifier: GPL-3.0-or-later
// The build-time checks' knowledge of a form class: the handlers its
// description binds, and descriptions held against its published names.
#include "vcl/stored/formcompiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the generated table of a form's handlers lists: each handler an event
// of the description names, once under the language's rule, first spelling
// first; names in other places (a caption, a control's name) are none.
TEST(FormCompilerTest, BoundHandlersAreTheHandlersTheEventsNameEachOnce) {
  const std::string text =
      "object frmT: TfrmT\n"
      "  Caption = 'NotAHandler'\n"
      "  OnCreate = FormCreate\n"
      "  object edtA: TEdit\n"
      "    OnExit = boxExit\n"
      "  end\n"
      "  object edtB: TEdit\n"
      "    onexit = BOXEXIT\n"
      "  end\n"
      "  object cbxMode: TComboBox\n"
      "    OnChange = cbxModeChange\n"
      "  end\n"
      "end\n";
  EXPECT_EQ(BoundHandlers(ParseFormDescription(text, "t.form")),
            (std::vector<std::string>{"FormCreate", "boxExit", "cbxModeChange"}));
}

TEST(FormCompilerTest, HandlersAndFieldsAreHeldAgainstThePublishedNamesIgnoringCase) {
  const std::string text =
      "object frmT: TfrmT\n"
      "  OnCreate = FORMCREATE\n"
      "  object EDTA: TEdit\n"
      "    OnExit = boxexit\n"
      "  end\n"
      "end\n";
  const TFormObject root = ParseFormDescription(text, "t.form");
  // Class, field and handler names differ in case from the description (TFRMT for TfrmT, edtA for
  // EDTA), so a case-sensitive comparison anywhere would throw here.
  TPublishedNames published{
      "TFRMT", {{"edtA", "tedit"}}, std::vector<std::string>{"FormCreate", "boxExit"}};
  EXPECT_NO_THROW((void)CompileFormDescription(root, "t.form", &published));

  published.Handlers = std::vector<std::string>{"FormCreate"};
  try {
    (void)CompileFormDescription(root, "t.form", &published);
    ADD_FAILURE() << "compiled with a handler the class does not publish";
  } catch (const EFormError& error) {
    // Column 14 is where the value starts: four spaces, OnExit in columns 5 to 10, then ' = '. The
    // message quotes the name as the description spells it.
    EXPECT_EQ(error.Message(), "t.form(4:14): unknown handler 'boxexit' for 'OnExit'");
  }
  // Without the class's handlers known, loading checks them instead.
  published.Handlers.reset();
  // An empty optional means the handlers are unknown, whereas an empty vector would mean that none
  // are published.
  EXPECT_NO_THROW((void)CompileFormDescription(root, "t.form", &published));
}

}  // namespace
