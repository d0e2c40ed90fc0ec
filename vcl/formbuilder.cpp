// SPDX-License-Identifier: GPL-3.0-or-later
// Builds a form from its stored description: creates each control by its
// class name, sets its properties and binds its events to the form's
// handlers. Anything it does not know is an error, never a default.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "vcl/formreader.h"
#include "vcl/forms.h"
#include "vcl/formtexts.h"

namespace {

class TFormBuilder;
using TValue = TFormValue;
using TKind = TFormValue::TKind;

struct TPropertyContext {
  TFormBuilder& Builder;
  const TFormProperty& Property;
};

template <class T>
using Setter = std::function<void(T&, TPropertyContext&)>;

// Orders names by the language's rule, so a table finds "left" as "Left".
struct TIdentifierLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return IdentifierBefore(a, b); }
};

template <class T>
using Table = std::map<std::string, Setter<T>, TIdentifierLess>;

class TFormBuilder {
 public:
  TFormBuilder(TForm& form, std::string_view fileName) : FForm(form), FFileName(fileName) {}

  void Build(const TFormObject& root);

  [[noreturn]] void Fail(TFormPos pos, const std::string& what) const {
    throw EFormError(FFileName, pos, what);
  }

  const TValue& Expect(TPropertyContext& ctx, TKind kind, const char* what) const {
    if (ctx.Property.Value.Kind != kind)
      Fail(ctx.Property.Value.Pos, "property '" + ctx.Property.Name + "' needs " + what);
    return ctx.Property.Value;
  }

  int Int(TPropertyContext& ctx) const {
    const TValue& value = Expect(ctx, TKind::Integer, "an integer");
    if (value.Integer < INT32_MIN || value.Integer > INT32_MAX)
      Fail(value.Pos, "value of '" + ctx.Property.Name + "' out of range");
    return static_cast<int>(value.Integer);
  }

  std::string String(TPropertyContext& ctx) const {
    return Expect(ctx, TKind::String, "a string").Text;
  }
  // A stored text that a translation replaces (see formtexts.h).
  [[nodiscard]] std::string Translated(const std::string& text) const {
    return TranslateFormText(FForm.Published().ClassName, text);
  }

  bool Bool(TPropertyContext& ctx) const {
    const TValue& value = Expect(ctx, TKind::Identifier, "True or False");
    if (SameIdentifier(value.Text, "True")) return true;
    if (SameIdentifier(value.Text, "False")) return false;
    Fail(value.Pos,
         "unknown value '" + value.Text + "' for '" + ctx.Property.Name + "' (True or False)");
  }

  template <class E>
  E Enum(TPropertyContext& ctx, std::initializer_list<std::pair<const char*, E>> names) const {
    const TValue& value = Expect(ctx, TKind::Identifier, "a name");
    for (const auto& [name, e] : names)
      if (SameIdentifier(name, value.Text)) return e;
    Fail(value.Pos, "unknown value '" + value.Text + "' for '" + ctx.Property.Name + "'");
  }

  // Only the value the layer implements is accepted for a few properties.
  void Only(TPropertyContext& ctx, std::string_view accepted) const {
    const TValue& value = ctx.Property.Value;
    const std::string text =
        value.Kind == TKind::Integer ? std::to_string(value.Integer) : value.Text;
    if ((value.Kind != TKind::Identifier && value.Kind != TKind::Integer) ||
        !SameIdentifier(text, accepted))
      Fail(value.Pos, "unsupported value for '" + ctx.Property.Name + "' (only " +
                          std::string(accepted) + ")");
  }

  TColor Color(TPropertyContext& ctx) const {
    return Enum<TColor>(ctx, {{"clBlack", clBlack},
                              {"clWhite", clWhite},
                              {"clLime", clLime},
                              {"clYellow", clYellow},
                              {"clAqua", clAqua},
                              {"clNavy", clNavy},
                              {"clPurple", clPurple},
                              {"clWindow", clWindow},
                              {"clWindowText", clWindowText},
                              {"clBtnFace", clBtnFace}});
  }

  TAlignment Alignment(TPropertyContext& ctx) const {
    return Enum<TAlignment>(ctx, {{"taLeftJustify", taLeftJustify},
                                  {"taRightJustify", taRightJustify},
                                  {"taCenter", taCenter}});
  }

  TFontStyles FontStyles(TPropertyContext& ctx) const {
    const TValue& value = Expect(ctx, TKind::Set, "a set of font styles");
    TFontStyles styles = 0;
    for (const std::string& name : value.Identifiers) {
      if (SameIdentifier(name, "fsBold"))
        styles |= fsBold;
      else if (SameIdentifier(name, "fsItalic"))
        styles |= fsItalic;
      else if (SameIdentifier(name, "fsUnderline"))
        styles |= fsUnderline;
      else if (SameIdentifier(name, "fsStrikeOut"))
        styles |= fsStrikeOut;
      else
        Fail(value.Pos, "unknown font style '" + name + "'");
    }
    return styles;
  }

  TNotifyEvent Handler(TPropertyContext& ctx) const {
    const TValue& value = Expect(ctx, TKind::Identifier, "a handler name");
    for (const TPublishedMethod& published : FForm.Published().Methods) {
      if (!SameIdentifier(published.Name, value.Text)) continue;
      return [form = &FForm, call = published.Call](TObject* Sender) { call(*form, Sender); };
    }
    Fail(value.Pos, "unknown handler '" + value.Text + "' for '" + ctx.Property.Name + "'");
  }

  void DeferActiveControl(TPropertyContext& ctx) {
    FActiveControl = Expect(ctx, TKind::Identifier, "a control name");
  }

  [[nodiscard]] TForm& Form() const { return FForm; }

 private:
  template <class T>
  void Apply(T& control, const Table<T>& setters, const TFormObject& object,
             std::string_view className);
  TControl* CreateControl(const TFormObject& object);

  TForm& FForm;
  std::string FFileName;
  std::optional<TValue> FActiveControl;
  std::set<std::string_view, TIdentifierLess> FBound;  // published fields given a control
};

// ---- property tables ---------------------------------------------------------

struct TBounds {
  std::optional<int> Left, Top, Width, Height;
};

// Properties the stored format carries that have no effect on this toolkit.
// Each is accepted where its class is, its value checked and dropped.
struct TIgnoredProperty {
  enum class TCheck : std::uint8_t { Boolean, Integer, Only };
  std::string_view Owner;  // TControl for every control, THeaderSection for a header's items
  std::string_view Name;
  TCheck Check;
  std::string_view Only;  // the one value accepted, with TCheck::Only
  std::string_view Reason;
};
using TCheck = TIgnoredProperty::TCheck;
constexpr TIgnoredProperty kIgnoredProperties[] = {
    {"TControl", "Font.Charset", TCheck::Only, "DEFAULT_CHARSET",
     "the toolkit's text is Unicode; only the default character set means that"},
    {"TForm", "Scaled", TCheck::Boolean, "",
     "the toolkit itself scales the whole window to the screen's resolution"},
    {"TForm", "AutoScroll", TCheck::Boolean, "",
     "the window's fixed size holds all its controls, so it never scrolls"},
    {"TForm", "PixelsPerInch", TCheck::Only, "96",
     "the layout's pixels are the toolkit's device-independent pixels, 96 to the inch"},
    {"TForm", "TextHeight", TCheck::Integer, "",
     "the height of the designer's font; the toolkit measures the font it has"},
    {"TForm", "OldCreateOrder", TCheck::Only, "False",
     "OnCreate always runs once every control is built"},
    {"THeaderControl", "Align", TCheck::Only, "alNone", "controls sit where their bounds put them"},
    {"TComboBox", "ItemHeight", TCheck::Integer, "",
     "the toolkit sizes the list's items from their font"},
    {"THeaderSection", "ImageIndex", TCheck::Integer, "", "a header carries no images"},
};

void CheckIgnored(const TIgnoredProperty& ignored, TPropertyContext& ctx) {
  switch (ignored.Check) {
    case TCheck::Boolean:
      ctx.Builder.Bool(ctx);
      break;
    case TCheck::Integer:
      ctx.Builder.Int(ctx);
      break;
    case TCheck::Only:
      ctx.Builder.Only(ctx, ignored.Only);
      break;
  }
}

template <class T>
void AddIgnoredProperties(Table<T>& table, std::string_view owner) {
  for (const TIgnoredProperty& ignored : kIgnoredProperties)
    if (ignored.Owner == owner)
      table[std::string(ignored.Name)] = [&ignored](T&, TPropertyContext& ctx) {
        CheckIgnored(ignored, ctx);
      };
}

template <class T>
void AddControlProperties(Table<T>& table) {
  table["Tag"] = [](T& c, TPropertyContext& ctx) { c.Tag = ctx.Builder.Int(ctx); };
  table["Color"] = [](T& c, TPropertyContext& ctx) { c.SetColor(ctx.Builder.Color(ctx)); };
  table["ParentFont"] = [](T& c, TPropertyContext& ctx) { c.SetParentFont(ctx.Builder.Bool(ctx)); };
  table["Font.Name"] = [](T& c, TPropertyContext& ctx) {
    c.Font().SetName(ctx.Builder.String(ctx));
  };
  table["Font.Height"] = [](T& c, TPropertyContext& ctx) {
    c.Font().SetHeight(ctx.Builder.Int(ctx));
  };
  table["Font.Color"] = [](T& c, TPropertyContext& ctx) {
    c.Font().SetColor(ctx.Builder.Color(ctx));
  };
  table["Font.Style"] = [](T& c, TPropertyContext& ctx) {
    c.Font().SetStyle(ctx.Builder.FontStyles(ctx));
  };
  AddIgnoredProperties(table, "TControl");
}

template <class T>
void AddWinControlProperties(Table<T>& table) {
  AddControlProperties(table);
  table["TabOrder"] = [](T& c, TPropertyContext& ctx) { c.SetTabOrder(ctx.Builder.Int(ctx)); };
  table["TabStop"] = [](T& c, TPropertyContext& ctx) { c.SetTabStop(ctx.Builder.Bool(ctx)); };
  table["OnExit"] = [](T& c, TPropertyContext& ctx) { c.OnExit = ctx.Builder.Handler(ctx); };
}

const Table<TEdit>& EditProperties() {
  static const Table<TEdit> table = [] {
    Table<TEdit> t;
    AddWinControlProperties(t);
    t["Text"] = [](TEdit& c, TPropertyContext& ctx) { c.SetText(ctx.Builder.String(ctx)); };
    t["AutoSelect"] = [](TEdit& c, TPropertyContext& ctx) {
      c.SetAutoSelect(ctx.Builder.Bool(ctx));
    };
    return t;
  }();
  return table;
}

const Table<TLabel>& LabelProperties() {
  static const Table<TLabel> table = [] {
    Table<TLabel> t;
    AddControlProperties(t);
    t["Caption"] = [](TLabel& c, TPropertyContext& ctx) { c.SetCaption(ctx.Builder.String(ctx)); };
    t["Alignment"] = [](TLabel& c, TPropertyContext& ctx) {
      c.SetAlignment(ctx.Builder.Alignment(ctx));
    };
    t["AutoSize"] = [](TLabel& c, TPropertyContext& ctx) { c.SetAutoSize(ctx.Builder.Bool(ctx)); };
    t["Transparent"] = [](TLabel& c, TPropertyContext& ctx) {
      c.SetTransparent(ctx.Builder.Bool(ctx));
    };
    return t;
  }();
  return table;
}

const Table<TPanel>& PanelProperties() {
  static const Table<TPanel> table = [] {
    Table<TPanel> t;
    AddWinControlProperties(t);
    t["Caption"] = [](TPanel& c, TPropertyContext& ctx) { c.SetCaption(ctx.Builder.String(ctx)); };
    t["BevelWidth"] = [](TPanel& c, TPropertyContext& ctx) {
      c.SetBevelWidth(ctx.Builder.Int(ctx));
    };
    return t;
  }();
  return table;
}

const Table<THeaderSection>& SectionProperties() {
  static const Table<THeaderSection> table = [] {
    Table<THeaderSection> t;
    t["Width"] = [](THeaderSection& c, TPropertyContext& ctx) { c.Width = ctx.Builder.Int(ctx); };
    t["Text"] = [](THeaderSection& c, TPropertyContext& ctx) { c.Text = ctx.Builder.String(ctx); };
    t["Alignment"] = [](THeaderSection& c, TPropertyContext& ctx) {
      c.Alignment = ctx.Builder.Alignment(ctx);
    };
    AddIgnoredProperties(t, "THeaderSection");
    return t;
  }();
  return table;
}

const Table<THeaderControl>& HeaderProperties() {
  static const Table<THeaderControl> table = [] {
    Table<THeaderControl> t;
    AddWinControlProperties(t);
    AddIgnoredProperties(t, "THeaderControl");
    t["DragReorder"] = [](THeaderControl& c, TPropertyContext& ctx) {
      c.SetDragReorder(ctx.Builder.Bool(ctx));
    };
    t["Sections"] = [](THeaderControl& c, TPropertyContext& ctx) {
      const TValue& value = ctx.Builder.Expect(ctx, TKind::Collection, "a list of items");
      std::vector<THeaderSection> sections;
      for (const std::vector<TFormProperty>& item : value.CollectionItems) {
        THeaderSection section;
        for (const TFormProperty& property : item) {
          TPropertyContext inner{ctx.Builder, property};
          if (auto found = SectionProperties().find(property.Name);
              found != SectionProperties().end())
            found->second(section, inner);
          else
            ctx.Builder.Fail(property.Pos,
                             "unknown property '" + property.Name + "' of a header section");
        }
        sections.push_back(section);
      }
      c.SetSections(sections);
    };
    return t;
  }();
  return table;
}

const Table<TComboBox>& ComboProperties() {
  static const Table<TComboBox> table = [] {
    Table<TComboBox> t;
    AddWinControlProperties(t);
    AddIgnoredProperties(t, "TComboBox");
    t["Items.Strings"] = [](TComboBox& c, TPropertyContext& ctx) {
      const TValue& value = ctx.Builder.Expect(ctx, TKind::List, "a list of strings");
      std::vector<std::string> items;
      for (const TValue& item : value.Items) {
        if (item.Kind != TKind::String) ctx.Builder.Fail(item.Pos, "list item must be a string");
        items.push_back(ctx.Builder.Translated(item.Text));
      }
      c.SetItems(items);
    };
    t["OnChange"] = [](TComboBox& c, TPropertyContext& ctx) {
      c.OnChange = ctx.Builder.Handler(ctx);
    };
    return t;
  }();
  return table;
}

const Table<TForm>& FormProperties() {
  static const Table<TForm> table = [] {
    Table<TForm> t;
    AddControlProperties(t);
    t["Caption"] = [](TForm& c, TPropertyContext& ctx) {
      c.SetCaption(ctx.Builder.Translated(ctx.Builder.String(ctx)));
    };
    t["ClientWidth"] = [](TForm& c, TPropertyContext& ctx) {
      c.SetClientSize(ctx.Builder.Int(ctx), c.ClientHeight());
    };
    t["ClientHeight"] = [](TForm& c, TPropertyContext& ctx) {
      c.SetClientSize(c.ClientWidth(), ctx.Builder.Int(ctx));
    };
    t["BorderStyle"] = [](TForm& c, TPropertyContext& ctx) {
      c.SetBorderStyle(ctx.Builder.Enum<TFormBorderStyle>(ctx, {{"bsNone", bsNone},
                                                                {"bsSingle", bsSingle},
                                                                {"bsSizeable", bsSizeable},
                                                                {"bsDialog", bsDialog}}));
    };
    t["Position"] = [](TForm& c, TPropertyContext& ctx) {
      c.SetPosition(ctx.Builder.Enum<TPosition>(
          ctx, {{"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter}}));
    };
    AddIgnoredProperties(t, "TForm");
    t["ActiveControl"] = [](TForm&, TPropertyContext& ctx) { ctx.Builder.DeferActiveControl(ctx); };
    t["OnCreate"] = [](TForm& c, TPropertyContext& ctx) { c.OnCreate = ctx.Builder.Handler(ctx); };
    return t;
  }();
  return table;
}

// ---- building ----------------------------------------------------------------

template <class T>
void TFormBuilder::Apply(T& control, const Table<T>& setters, const TFormObject& object,
                         std::string_view className) {
  TBounds bounds;
  std::set<std::string, TIdentifierLess> seen;
  for (const TFormProperty& property : object.Properties) {
    if (!seen.insert(property.Name).second)
      Fail(property.Pos, "property '" + property.Name + "' given twice");
    TPropertyContext ctx{*this, property};
    if (SameIdentifier(property.Name, "Left"))
      bounds.Left = Int(ctx);
    else if (SameIdentifier(property.Name, "Top"))
      bounds.Top = Int(ctx);
    else if (SameIdentifier(property.Name, "Width"))
      bounds.Width = Int(ctx);
    else if (SameIdentifier(property.Name, "Height"))
      bounds.Height = Int(ctx);
    else if (auto found = setters.find(property.Name); found != setters.end())
      found->second(control, ctx);
    else
      Fail(property.Pos, "unknown property '" + property.Name + "' of " + std::string(className));
  }
  if constexpr (!std::is_same_v<T, TForm>) {
    control.SetBounds(bounds.Left.value_or(0), bounds.Top.value_or(0), bounds.Width.value_or(0),
                      bounds.Height.value_or(0));
  }
}

TControl* TFormBuilder::CreateControl(const TFormObject& object) {
  const std::string& cls = object.ClassName;
  auto make = [&](auto* control, const auto& table) -> TControl* {
    control->SetName(object.Name);
    Apply(*control, table, object, cls);
    return control;
  };
  if (SameIdentifier(cls, "TEdit")) return make(new TEdit(&FForm, &FForm), EditProperties());
  if (SameIdentifier(cls, "TLabel")) return make(new TLabel(&FForm, &FForm), LabelProperties());
  if (SameIdentifier(cls, "TPanel")) return make(new TPanel(&FForm, &FForm), PanelProperties());
  if (SameIdentifier(cls, "THeaderControl"))
    return make(new THeaderControl(&FForm, &FForm), HeaderProperties());
  if (SameIdentifier(cls, "TComboBox"))
    return make(new TComboBox(&FForm, &FForm), ComboProperties());
  Fail(object.Pos, "unknown class '" + cls + "' of '" + object.Name + "'");
}

void TFormBuilder::Build(const TFormObject& root) {
  const TPublishedTable& published = FForm.Published();
  if (!SameIdentifier(root.ClassName, published.ClassName))
    Fail(root.Pos, "the description is of class '" + root.ClassName + "', the form is '" +
                       std::string(published.ClassName) + "'");
  FForm.SetName(root.Name);
  Apply(FForm, FormProperties(), root, root.ClassName);

  struct Named {
    TFormPos pos;
    TControl* control;
  };
  std::map<std::string, Named, TIdentifierLess> names{{root.Name, {root.Pos, nullptr}}};
  for (const TFormObject& child : root.Children) {
    auto [at, fresh] = names.emplace(child.Name, Named{child.Pos, nullptr});
    if (!fresh)
      Fail(child.Pos, "duplicate name '" + child.Name + "' (first at line " +
                          std::to_string(at->second.pos.Line) + ")");
    if (!child.Children.empty())
      Fail(child.Children.front().Pos, "controls inside '" + child.Name + "' are not supported");
    TControl* control = CreateControl(child);
    at->second.control = control;
    const auto field =
        std::find_if(published.Fields.begin(), published.Fields.end(),
                     [&](const TPublishedField& f) { return SameIdentifier(f.Name, child.Name); });
    if (field == published.Fields.end())
      Fail(child.Pos, "the form has no field for '" + child.Name + "'");
    if (!field->Bind(FForm, control))
      Fail(child.Pos, "field '" + std::string(field->Name) + "' is of another class");
    FBound.insert(field->Name);
  }
  if (FActiveControl) {
    const auto named = names.find(FActiveControl->Text);
    auto* control =
        named != names.end() ? dynamic_cast<TWinControl*>(named->second.control) : nullptr;
    if (control == nullptr)
      Fail(FActiveControl->Pos, "unknown control '" + FActiveControl->Text + "'");
    FForm.SetActiveControl(control);
  }
  for (const TPublishedField& field : published.Fields)
    if (!FBound.contains(field.Name))
      Fail(root.Pos, "the description has no control '" + std::string(field.Name) + "'");
}

}  // namespace

void TForm::Load() {
  const TFormObject root =
      ParseFormDescription(*FPublished.Description, FPublished.DescriptionName);
  TFormBuilder(*this, FPublished.DescriptionName).Build(root);
  Application->Invoke(OnCreate, this);
}
