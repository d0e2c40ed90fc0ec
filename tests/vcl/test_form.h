// A small form for the layer's own tests: the test gives its description,
// its published fields and its handlers, as a form class of the program would.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rtl/sysutils.h"
#include "vcl/forms.h"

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
      : TForm(Application),
        FDescription(std::move(description)),
        FFields(std::move(fields)),
        FClassName(std::move(className)) {}

  // The published handlers by name; fill before Load.
  std::map<std::string, TNotifyEvent, std::less<>> Methods;

  template <class T>
  T* Get(std::string_view name) const {
    for (const TField& field : FFields)
      if (field.Name == name) return dynamic_cast<T*>(field.Bound);
    return nullptr;
  }

  [[nodiscard]] std::string_view ClassName() const override { return FClassName; }
  [[nodiscard]] std::string_view FormDescription() const override { return FDescription; }
  [[nodiscard]] std::string_view FormDescriptionName() const override { return "test.form"; }
  [[nodiscard]] TNotifyEvent FindMethod(std::string_view name) override {
    const auto found = Methods.find(name);
    return found != Methods.end() ? found->second : TNotifyEvent{};
  }
  bool BindField(const std::string& name, TComponent* component) override {
    for (TField& field : FFields) {
      if (field.Name != name) continue;
      if (!field.Fits(component)) throw Exception("field '" + name + "' is of another class");
      field.Bound = component;
      return true;
    }
    return false;
  }
  [[nodiscard]] std::string MissingField() const override {
    for (const TField& field : FFields)
      if (field.Bound == nullptr) return field.Name;
    return {};
  }

 private:
  std::string FDescription;
  std::vector<TField> FFields;
  std::string FClassName;
};
