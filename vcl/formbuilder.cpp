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

class Builder;
using TValue = TFormValue;
using TKind = TFormValue::TKind;

struct PropertyContext {
  Builder& builder;
  const TFormProperty& property;
};

template <class T>
using Setter = std::function<void(T&, PropertyContext&)>;

// Orders names by the language's rule, so a table finds "left" as "Left".
struct IdentifierLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return IdentifierBefore(a, b); }
};

template <class T>
using Table = std::map<std::string, Setter<T>, IdentifierLess>;

class Builder {
 public:
  Builder(TForm& form, std::string_view fileName) : form_(form), fileName_(fileName) {}

  void Build(const TFormObject& root);

  [[noreturn]] void Fail(TFormPos pos, const std::string& what) const {
    throw EFormError(fileName_, pos, what);
  }

  const TValue& Expect(PropertyContext& ctx, TKind kind, const char* what) const {
    if (ctx.property.Value.Kind != kind)
      Fail(ctx.property.Value.Pos, "property '" + ctx.property.Name + "' needs " + what);
    return ctx.property.Value;
  }

  int Int(PropertyContext& ctx) const {
    const TValue& value = Expect(ctx, TKind::Integer, "an integer");
    if (value.Integer < INT32_MIN || value.Integer > INT32_MAX)
      Fail(value.Pos, "value of '" + ctx.property.Name + "' out of range");
    return static_cast<int>(value.Integer);
  }

  std::string String(PropertyContext& ctx) const {
    return Expect(ctx, TKind::String, "a string").Text;
  }
  // A stored text that a translation replaces (see formtexts.h).
  [[nodiscard]] std::string Translated(const std::string& text) const {
    return TranslateFormText(form_.Published().ClassName, text);
  }

  bool Bool(PropertyContext& ctx) const {
    const TValue& value = Expect(ctx, TKind::Identifier, "True or False");
    if (SameIdentifier(value.Text, "True")) return true;
    if (SameIdentifier(value.Text, "False")) return false;
    Fail(value.Pos,
         "unknown value '" + value.Text + "' for '" + ctx.property.Name + "' (True or False)");
  }

  template <class E>
  E Enum(PropertyContext& ctx, std::initializer_list<std::pair<const char*, E>> names) const {
    const TValue& value = Expect(ctx, TKind::Identifier, "a name");
    for (const auto& [name, e] : names)
      if (SameIdentifier(name, value.Text)) return e;
    Fail(value.Pos, "unknown value '" + value.Text + "' for '" + ctx.property.Name + "'");
  }

  // Only the value the layer implements is accepted for a few properties.
  void Only(PropertyContext& ctx, std::string_view accepted) const {
    const TValue& value = ctx.property.Value;
    const std::string text =
        value.Kind == TKind::Integer ? std::to_string(value.Integer) : value.Text;
    if ((value.Kind != TKind::Identifier && value.Kind != TKind::Integer) ||
        !SameIdentifier(text, accepted))
      Fail(value.Pos, "unsupported value for '" + ctx.property.Name + "' (only " +
                          std::string(accepted) + ")");
  }

  TColor Color(PropertyContext& ctx) const {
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

  TAlignment Alignment(PropertyContext& ctx) const {
    return Enum<TAlignment>(ctx, {{"taLeftJustify", taLeftJustify},
                                  {"taRightJustify", taRightJustify},
                                  {"taCenter", taCenter}});
  }

  TFontStyles FontStyles(PropertyContext& ctx) const {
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

  TNotifyEvent Handler(PropertyContext& ctx) const {
    const TValue& value = Expect(ctx, TKind::Identifier, "a handler name");
    for (const TPublishedMethod& published : form_.Published().Methods) {
      if (!SameIdentifier(published.Name, value.Text)) continue;
      return [form = &form_, call = published.Call](TObject* Sender) { call(*form, Sender); };
    }
    Fail(value.Pos, "unknown handler '" + value.Text + "' for '" + ctx.property.Name + "'");
  }

  void DeferActiveControl(PropertyContext& ctx) {
    activeControl_ = Expect(ctx, TKind::Identifier, "a control name");
  }

  [[nodiscard]] TForm& Form() const { return form_; }

 private:
  template <class T>
  void Apply(T& control, const Table<T>& setters, const TFormObject& object,
             std::string_view className);
  TControl* CreateControl(const TFormObject& object);

  TForm& form_;
  std::string fileName_;
  std::optional<TValue> activeControl_;
  std::set<std::string_view, IdentifierLess> bound_;  // published fields given a control
};

// ---- property tables ---------------------------------------------------------

struct Bounds {
  std::optional<int> left, top, width, height;
};

// Properties the stored format carries that have no effect on this toolkit.
// Each is accepted where its class is, its value checked and dropped.
struct IgnoredProperty {
  enum class TCheck : std::uint8_t { Boolean, Integer, Only };
  std::string_view owner;  // TControl for every control, THeaderSection for a header's items
  std::string_view name;
  TCheck check;
  std::string_view only;  // the one value accepted, with TCheck::Only
  std::string_view reason;
};
using TCheck = IgnoredProperty::TCheck;
constexpr IgnoredProperty kIgnoredProperties[] = {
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

void CheckIgnored(const IgnoredProperty& ignored, PropertyContext& ctx) {
  switch (ignored.check) {
    case TCheck::Boolean:
      ctx.builder.Bool(ctx);
      break;
    case TCheck::Integer:
      ctx.builder.Int(ctx);
      break;
    case TCheck::Only:
      ctx.builder.Only(ctx, ignored.only);
      break;
  }
}

template <class T>
void AddIgnoredProperties(Table<T>& table, std::string_view owner) {
  for (const IgnoredProperty& ignored : kIgnoredProperties)
    if (ignored.owner == owner)
      table[std::string(ignored.name)] = [&ignored](T&, PropertyContext& ctx) {
        CheckIgnored(ignored, ctx);
      };
}

template <class T>
void AddControlProperties(Table<T>& table) {
  table["Tag"] = [](T& c, PropertyContext& ctx) { c.Tag = ctx.builder.Int(ctx); };
  table["Color"] = [](T& c, PropertyContext& ctx) { c.SetColor(ctx.builder.Color(ctx)); };
  table["ParentFont"] = [](T& c, PropertyContext& ctx) { c.SetParentFont(ctx.builder.Bool(ctx)); };
  table["Font.Name"] = [](T& c, PropertyContext& ctx) {
    c.Font().SetName(ctx.builder.String(ctx));
  };
  table["Font.Height"] = [](T& c, PropertyContext& ctx) {
    c.Font().SetHeight(ctx.builder.Int(ctx));
  };
  table["Font.Color"] = [](T& c, PropertyContext& ctx) {
    c.Font().SetColor(ctx.builder.Color(ctx));
  };
  table["Font.Style"] = [](T& c, PropertyContext& ctx) {
    c.Font().SetStyle(ctx.builder.FontStyles(ctx));
  };
  AddIgnoredProperties(table, "TControl");
}

template <class T>
void AddWinControlProperties(Table<T>& table) {
  AddControlProperties(table);
  table["TabOrder"] = [](T& c, PropertyContext& ctx) { c.SetTabOrder(ctx.builder.Int(ctx)); };
  table["TabStop"] = [](T& c, PropertyContext& ctx) { c.SetTabStop(ctx.builder.Bool(ctx)); };
  table["OnExit"] = [](T& c, PropertyContext& ctx) { c.OnExit = ctx.builder.Handler(ctx); };
}

const Table<TEdit>& EditProperties() {
  static const Table<TEdit> table = [] {
    Table<TEdit> t;
    AddWinControlProperties(t);
    t["Text"] = [](TEdit& c, PropertyContext& ctx) { c.SetText(ctx.builder.String(ctx)); };
    t["AutoSelect"] = [](TEdit& c, PropertyContext& ctx) {
      c.SetAutoSelect(ctx.builder.Bool(ctx));
    };
    return t;
  }();
  return table;
}

const Table<TLabel>& LabelProperties() {
  static const Table<TLabel> table = [] {
    Table<TLabel> t;
    AddControlProperties(t);
    t["Caption"] = [](TLabel& c, PropertyContext& ctx) { c.SetCaption(ctx.builder.String(ctx)); };
    t["Alignment"] = [](TLabel& c, PropertyContext& ctx) {
      c.SetAlignment(ctx.builder.Alignment(ctx));
    };
    t["AutoSize"] = [](TLabel& c, PropertyContext& ctx) { c.SetAutoSize(ctx.builder.Bool(ctx)); };
    t["Transparent"] = [](TLabel& c, PropertyContext& ctx) {
      c.SetTransparent(ctx.builder.Bool(ctx));
    };
    return t;
  }();
  return table;
}

const Table<TPanel>& PanelProperties() {
  static const Table<TPanel> table = [] {
    Table<TPanel> t;
    AddWinControlProperties(t);
    t["Caption"] = [](TPanel& c, PropertyContext& ctx) { c.SetCaption(ctx.builder.String(ctx)); };
    t["BevelWidth"] = [](TPanel& c, PropertyContext& ctx) {
      c.SetBevelWidth(ctx.builder.Int(ctx));
    };
    return t;
  }();
  return table;
}

const Table<THeaderSection>& SectionProperties() {
  static const Table<THeaderSection> table = [] {
    Table<THeaderSection> t;
    t["Width"] = [](THeaderSection& c, PropertyContext& ctx) { c.Width = ctx.builder.Int(ctx); };
    t["Text"] = [](THeaderSection& c, PropertyContext& ctx) { c.Text = ctx.builder.String(ctx); };
    t["Alignment"] = [](THeaderSection& c, PropertyContext& ctx) {
      c.Alignment = ctx.builder.Alignment(ctx);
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
    t["DragReorder"] = [](THeaderControl& c, PropertyContext& ctx) {
      c.SetDragReorder(ctx.builder.Bool(ctx));
    };
    t["Sections"] = [](THeaderControl& c, PropertyContext& ctx) {
      const TValue& value = ctx.builder.Expect(ctx, TKind::Collection, "a list of items");
      std::vector<THeaderSection> sections;
      for (const std::vector<TFormProperty>& item : value.CollectionItems) {
        THeaderSection section;
        for (const TFormProperty& property : item) {
          PropertyContext inner{ctx.builder, property};
          if (auto found = SectionProperties().find(property.Name);
              found != SectionProperties().end())
            found->second(section, inner);
          else
            ctx.builder.Fail(property.Pos,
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
    t["Items.Strings"] = [](TComboBox& c, PropertyContext& ctx) {
      const TValue& value = ctx.builder.Expect(ctx, TKind::List, "a list of strings");
      std::vector<std::string> items;
      for (const TValue& item : value.Items) {
        if (item.Kind != TKind::String) ctx.builder.Fail(item.Pos, "list item must be a string");
        items.push_back(ctx.builder.Translated(item.Text));
      }
      c.SetItems(items);
    };
    t["OnChange"] = [](TComboBox& c, PropertyContext& ctx) {
      c.OnChange = ctx.builder.Handler(ctx);
    };
    return t;
  }();
  return table;
}

const Table<TForm>& FormProperties() {
  static const Table<TForm> table = [] {
    Table<TForm> t;
    AddControlProperties(t);
    t["Caption"] = [](TForm& c, PropertyContext& ctx) {
      c.SetCaption(ctx.builder.Translated(ctx.builder.String(ctx)));
    };
    t["ClientWidth"] = [](TForm& c, PropertyContext& ctx) {
      c.SetClientSize(ctx.builder.Int(ctx), c.ClientHeight());
    };
    t["ClientHeight"] = [](TForm& c, PropertyContext& ctx) {
      c.SetClientSize(c.ClientWidth(), ctx.builder.Int(ctx));
    };
    t["BorderStyle"] = [](TForm& c, PropertyContext& ctx) {
      c.SetBorderStyle(ctx.builder.Enum<TFormBorderStyle>(ctx, {{"bsNone", bsNone},
                                                                {"bsSingle", bsSingle},
                                                                {"bsSizeable", bsSizeable},
                                                                {"bsDialog", bsDialog}}));
    };
    t["Position"] = [](TForm& c, PropertyContext& ctx) {
      c.SetPosition(ctx.builder.Enum<TPosition>(
          ctx, {{"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter}}));
    };
    AddIgnoredProperties(t, "TForm");
    t["ActiveControl"] = [](TForm&, PropertyContext& ctx) { ctx.builder.DeferActiveControl(ctx); };
    t["OnCreate"] = [](TForm& c, PropertyContext& ctx) { c.OnCreate = ctx.builder.Handler(ctx); };
    return t;
  }();
  return table;
}

// ---- building ----------------------------------------------------------------

template <class T>
void Builder::Apply(T& control, const Table<T>& setters, const TFormObject& object,
                    std::string_view className) {
  Bounds bounds;
  std::set<std::string, IdentifierLess> seen;
  for (const TFormProperty& property : object.Properties) {
    if (!seen.insert(property.Name).second)
      Fail(property.Pos, "property '" + property.Name + "' given twice");
    PropertyContext ctx{*this, property};
    if (SameIdentifier(property.Name, "Left"))
      bounds.left = Int(ctx);
    else if (SameIdentifier(property.Name, "Top"))
      bounds.top = Int(ctx);
    else if (SameIdentifier(property.Name, "Width"))
      bounds.width = Int(ctx);
    else if (SameIdentifier(property.Name, "Height"))
      bounds.height = Int(ctx);
    else if (auto found = setters.find(property.Name); found != setters.end())
      found->second(control, ctx);
    else
      Fail(property.Pos, "unknown property '" + property.Name + "' of " + std::string(className));
  }
  if constexpr (!std::is_same_v<T, TForm>) {
    control.SetBounds(bounds.left.value_or(0), bounds.top.value_or(0), bounds.width.value_or(0),
                      bounds.height.value_or(0));
  }
}

TControl* Builder::CreateControl(const TFormObject& object) {
  const std::string& cls = object.ClassName;
  auto make = [&](auto* control, const auto& table) -> TControl* {
    control->SetName(object.Name);
    Apply(*control, table, object, cls);
    return control;
  };
  if (SameIdentifier(cls, "TEdit")) return make(new TEdit(&form_, &form_), EditProperties());
  if (SameIdentifier(cls, "TLabel")) return make(new TLabel(&form_, &form_), LabelProperties());
  if (SameIdentifier(cls, "TPanel")) return make(new TPanel(&form_, &form_), PanelProperties());
  if (SameIdentifier(cls, "THeaderControl"))
    return make(new THeaderControl(&form_, &form_), HeaderProperties());
  if (SameIdentifier(cls, "TComboBox"))
    return make(new TComboBox(&form_, &form_), ComboProperties());
  Fail(object.Pos, "unknown class '" + cls + "' of '" + object.Name + "'");
}

void Builder::Build(const TFormObject& root) {
  const TPublishedTable& published = form_.Published();
  if (!SameIdentifier(root.ClassName, published.ClassName))
    Fail(root.Pos, "the description is of class '" + root.ClassName + "', the form is '" +
                       std::string(published.ClassName) + "'");
  form_.SetName(root.Name);
  Apply(form_, FormProperties(), root, root.ClassName);

  struct Named {
    TFormPos pos;
    TControl* control;
  };
  std::map<std::string, Named, IdentifierLess> names{{root.Name, {root.Pos, nullptr}}};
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
    if (!field->Bind(form_, control))
      Fail(child.Pos, "field '" + std::string(field->Name) + "' is of another class");
    bound_.insert(field->Name);
  }
  if (activeControl_) {
    const auto named = names.find(activeControl_->Text);
    auto* control =
        named != names.end() ? dynamic_cast<TWinControl*>(named->second.control) : nullptr;
    if (control == nullptr)
      Fail(activeControl_->Pos, "unknown control '" + activeControl_->Text + "'");
    form_.SetActiveControl(control);
  }
  for (const TPublishedField& field : published.Fields)
    if (!bound_.contains(field.Name))
      Fail(root.Pos, "the description has no control '" + std::string(field.Name) + "'");
}

}  // namespace

void TForm::Load() {
  const TFormObject root =
      ParseFormDescription(*FPublished.Description, FPublished.DescriptionName);
  Builder(*this, FPublished.DescriptionName).Build(root);
  Application->Invoke(OnCreate, this);
}
