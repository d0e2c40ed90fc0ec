// SPDX-License-Identifier: GPL-3.0-or-later
// A small form for the layer's own tests: the test gives its description,
// its published fields and its handlers, and the form publishes them in its
// table as a form class of the program does. Its description is checked and
// compiled when it loads, as the build does for a program's form, so a fault
// in it raises from Load.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
