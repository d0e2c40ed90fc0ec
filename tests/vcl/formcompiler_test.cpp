// SPDX-License-Identifier: GPL-3.0-or-later
// The build-time checks' knowledge of a form class: the handlers its source
// publishes, and descriptions held against its published names.
#include "vcl/formcompiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FormCompilerTest, HandlersAreTheNamesOfTheTableOfPublishedMethodsOnly) {
  // Only the first table's quoted names count: its second entry has spaces and a line break inside
  // the braces, while the comment, the field table and the escaped string hold look-alikes that
  // must yield nothing.
  const std::string source = R"(
    // {"InAComment", nothing to do with a table}
    constexpr TPublishedMethod kPublishedMethods[] = {
        {"FormCreate", &CallPublishedMethod<&TfrmMain::FormCreate>},
        { "edt00Exit" ,
          &CallPublishedMethod<&TfrmMain::edt00Exit>},
        {"cbxModeChange", &CallPublishedMethod<&TfrmMain::cbxModeChange>},
    };
    constexpr TPublishedField kFields[] = {{"edt00", "TEdit", &BindPublishedField<&F::edt00>}};
    const char* kText = "{\"NotAHandler\", 1}";
  )";
  EXPECT_EQ(PublishedHandlersIn(source),
            (std::vector<std::string>{"FormCreate", "edt00Exit", "cbxModeChange"}));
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
