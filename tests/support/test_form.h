// SPDX-License-Identifier: GPL-3.0-or-later
// A small form for the layer's own tests: the test gives its description,
// its published fields and its handlers, and the form publishes them in its
// table as a form class of the program does. Its description is checked and
// compiled when it loads, as the build does for a program's form, so a fault
// in it raises from Load. TSmallForm describes the small form most of those
// tests share.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vcl/combobox.h"
#include "vcl/controls.h"
#include "vcl/forms.h"
#include "vcl/stored/formbuilder.h"
#include "vcl/stored/formcompiler.h"
#include "vcl/stored/formreader.h"

class TTestForm : public TForm {
 public:
  // A published field: its name and a test whether a control fits it.
  struct TField {
    std::string Name;
    std::function<bool(TComponent*)> Fits;
    TComponent* Bound = nullptr;
  };
  template <class T>
  static TField Field(std::string name) {
    return {std::move(name), [](TComponent* c) { return dynamic_cast<T*>(c) != nullptr; }};
  }

  TTestForm(std::string description, std::vector<TField> fields, std::string className = "TfrmTest")
      : TForm(Application, FTable),
        FDescription(std::move(description)),
        FStreamView(FStream),
        FFields(std::move(fields)),
        FClassName(std::move(className)) {
    for (const TField& field : FFields) FFieldTable.push_back({field.Name, "", &BindByName});
    FTable = {FClassName, "test.form", &FStreamView, FFieldTable, kMethods, &BuildForm};
  }

  // What the published handlers do; fill before Load.
  std::map<std::string, TNotifyEvent, std::less<>> Methods;

  template <class T>
  T* Get(std::string_view name) const {
    for (const TField& field : FFields)
      if (field.Name == name) return dynamic_cast<T*>(field.Bound);
    return nullptr;
  }

  // The handlers the test descriptions name; each runs what Methods holds for it.
  void FormCreate(TObject* Sender) { Run("FormCreate", Sender); }
  void boxExit(TObject* Sender) { Run("boxExit", Sender); }
  void cbxChange(TObject* Sender) { Run("cbxChange", Sender); }

 protected:
  std::string_view StoredForm() override {
    FStream = CompileFormDescription(ParseFormDescription(FDescription, "test.form"), "test.form");
    FStreamView = FStream;
    return FStreamView;
  }

 private:
  static constexpr TPublishedMethod kMethods[] = {
      {"FormCreate", &CallPublishedMethod<&TTestForm::FormCreate>},
      {"boxExit", &CallPublishedMethod<&TTestForm::boxExit>},
      {"cbxChange", &CallPublishedMethod<&TTestForm::cbxChange>},
  };

  void Run(std::string_view name, TObject* Sender) {
    if (const auto found = Methods.find(name); found != Methods.end() && found->second)
      found->second(Sender);
  }

  static bool BindByName(TForm& form, TComponent* control) {
    for (TField& field : dynamic_cast<TTestForm&>(form).FFields) {
      if (!SameIdentifier(field.Name, control->Name())) continue;
      if (!field.Fits(control)) return false;
      field.Bound = control;
      return true;
    }
    return false;
  }

  TPublishedTable FTable{};  // filled by the constructor, before Load reads it
  std::string FDescription;
  std::string FStream;
  std::string_view FStreamView;
  std::vector<TField> FFields;
  std::vector<TPublishedField> FFieldTable;
  std::string FClassName;
};

// The small form the layer's tests share: edit boxes in a row, 8 pixels in
// from the form's top-left corner and 8 apart, and below them the drop-down
// box cbx when it has items; the tab order as listed, the boxes first.
struct TSmallForm {
  struct TBox {
    std::string Name;
    std::string Text;  // as stored; none when empty
    int Width = 96;
    bool CheckedOnExit = false;  // OnExit = boxExit
  };
  std::string Name = "frmTest";
  std::string ActiveControl{};
  std::vector<TBox> Boxes{};
  std::vector<std::string> Items{};  // the drop-down box's; none: no drop-down box
  bool ReportsChange = false;        // the drop-down box's OnChange = cbxChange

  [[nodiscard]] std::string Description() const {
    constexpr int kGap = 8;
    constexpr int kComboWidth = 140;
    int width = kGap;
    std::string controls;
    int tabOrder = 0;
    for (const TBox& box : Boxes) {
      controls += "  object " + box.Name + ": TEdit\n" + Bounds(width, kGap, box.Width) +
                  "    TabOrder = " + std::to_string(tabOrder++) + "\n";
      if (!box.Text.empty()) controls += "    Text = '" + box.Text + "'\n";
      if (box.CheckedOnExit) controls += "    OnExit = boxExit\n";
      controls += "  end\n";
      width += box.Width + kGap;
    }
    int height = kGap + kRowHeight + kGap;
    if (!Items.empty()) {
      controls += "  object cbx: TComboBox\n" + Bounds(kGap, height, kComboWidth) +
                  "    TabOrder = " + std::to_string(tabOrder) + "\n    Items.Strings = (";
      for (const std::string& item : Items) controls += "\n      '" + item + "'";
      controls += ")\n";
      if (ReportsChange) controls += "    OnChange = cbxChange\n";
      controls += "  end\n";
      width = std::max(width, kGap + kComboWidth + kGap);
      height += kRowHeight + kGap;
    }
    std::string description = "object " + Name + ": TfrmTest\n";
    if (!ActiveControl.empty()) description += "  ActiveControl = " + ActiveControl + "\n";
    return description + "  ClientWidth = " + std::to_string(width) +
           "\n  ClientHeight = " + std::to_string(height) + "\n" + controls + "end\n";
  }

  // Its published fields: each box a TEdit, the drop-down box a TComboBox.
  [[nodiscard]] std::vector<TTestForm::TField> Fields() const {
    std::vector<TTestForm::TField> fields;
    for (const TBox& box : Boxes) fields.push_back(TTestForm::Field<TEdit>(box.Name));
    if (!Items.empty()) fields.push_back(TTestForm::Field<TComboBox>("cbx"));
    return fields;
  }

 private:
  static constexpr int kRowHeight = 21;
  static std::string Bounds(int left, int top, int width) {
    return "    Left = " + std::to_string(left) + "\n    Top = " + std::to_string(top) +
           "\n    Width = " + std::to_string(width) +
           "\n    Height = " + std::to_string(kRowHeight) + "\n";
  }
};
