// SPDX-License-Identifier: GPL-3.0-or-later
// Which stored texts of a form are translated, for the form builder and for
// the tool that hands them to lupdate.
#include "vcl/formtexts.h"

#include "rtl/resstr.h"

std::string TranslateFormText(std::string_view formClass, const std::string& text) {
  // LoadResString is handed a C string, and a string_view need not end in a NUL, so the name is
  // copied first.
  const std::string context(formClass);
  return LoadResString(context.c_str(), text);
}

// The form's own caption comes first, then the combo boxes' items, child by child. Only direct
// children of the root are visited, and a text that occurs twice is listed twice.
std::vector<std::string> TranslatedFormTexts(const TFormObject& root) {
  std::vector<std::string> texts;
  for (const TFormProperty& property : root.Properties)
    if (property.Name == "Caption" && property.Value.Kind == TFormValue::TKind::String)
      texts.push_back(property.Value.Text);
  for (const TFormObject& child : root.Children) {
    if (child.ClassName != "TComboBox") continue;
    for (const TFormProperty& property : child.Properties)
      if (property.Name == "Items.Strings")
        for (const TFormValue& item : property.Value.Items)
          if (item.Kind == TFormValue::TKind::String) texts.push_back(item.Text);
  }
  return texts;
}

namespace {

// A C++ string literal holding text, which is UTF-8.
std::string Literal(std::string_view text) {
  std::string literal = "\"";
  for (const char ch : text) {
    // A quote or backslash gets a backslash before it, so say "a\b" is written as "say \"a\\b\"".
    if (ch == '"' || ch == '\\') {
      literal += '\\';
      literal += ch;
    } else if (ch == '\n') {
      // A raw line break would end the literal early.
      literal += "\\n";
    } else {
      literal += ch;
    }
  }
  return literal + '"';
}

}  // namespace

std::string FormTextsSource(const TFormObject& root, std::string_view fileName) {
  // The same class name TranslateFormText looks up under; with another context the lookup would
  // miss the catalogue's entry.
  const std::string context = Literal(root.ClassName);
  std::string source = "// The translated texts of " + std::string(fileName) +
                       ", made from it for lupdate; not compiled.\n"
                       "static const char* const kFormTexts[] = {\n";
  for (const std::string& text : TranslatedFormTexts(root))
    source += "    QT_TRANSLATE_NOOP(" + context + ", " + Literal(text) + "),\n";
  return source + "};\n";
}
