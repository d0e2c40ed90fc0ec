// SPDX-License-Identifier: GPL-3.0-or-later
// form_texts DESCRIPTION OUTPUT: writes the texts of a stored form that a
// translation replaces (see vcl/stored/formtexts.h) as a C++ source lupdate reads.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vcl/stored/formreader.h"
#include "vcl/stored/formtexts.h"

namespace {

// The texts TranslateFormText is asked for when the form loads, in the
// order of the description: the form's caption, its labels' captions that
// are words and its combo boxes' items.
std::vector<std::string> TranslatedFormTexts(const TFormObject& root) {
  std::vector<std::string> texts;
  for (const TFormProperty& property : root.Properties)
    if (property.Name == "Caption" && property.Value.Kind == TFormValue::TKind::String)
      texts.push_back(property.Value.Text);
  for (const TFormObject& child : root.Children) {
    for (const TFormProperty& property : child.Properties) {
      if (child.ClassName == "TLabel" && property.Name == "Caption" &&
          property.Value.Kind == TFormValue::TKind::String &&
          IsTranslatedLabelCaption(property.Value.Text))
        texts.push_back(property.Value.Text);
      if (child.ClassName == "TComboBox" && property.Name == "Items.Strings")
        for (const TFormValue& item : property.Value.Items)
          if (item.Kind == TFormValue::TKind::String) texts.push_back(item.Text);
    }
  }
  return texts;
}

// A C++ string literal holding text, which is UTF-8.
std::string Literal(std::string_view text) {
  std::string literal = "\"";
  for (const char ch : text) {
    if (ch == '"' || ch == '\\') {
      literal += '\\';
      literal += ch;
    } else if (ch == '\n') {
      literal += "\\n";
    } else {
      literal += ch;
    }
  }
  return literal + '"';
}

// One QT_TRANSLATE_NOOP for each text under the form's class name.
std::string FormTextsSource(const TFormObject& root, std::string_view fileName) {
  const std::string context = Literal(root.ClassName);
  std::string source = "// The translated texts of " + std::string(fileName) +
                       ", made from it for lupdate; not compiled.\n"
                       "static const char* const kFormTexts[] = {\n";
  for (const std::string& text : TranslatedFormTexts(root))
    source += "    QT_TRANSLATE_NOOP(" + context + ", " + Literal(text) + "),\n";
  return source + "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: form_texts DESCRIPTION OUTPUT\n");
    return 2;
  }
  try {
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) throw Exception(std::string("cannot read ") + argv[1]);
    std::ostringstream text;
    text << input.rdbuf();
    const std::string path = argv[1];
    const std::string fileName = path.substr(path.find_last_of('/') + 1);
    const std::string source =
        FormTextsSource(ParseFormDescription(text.str(), fileName), fileName);
    std::ofstream output(argv[2], std::ios::binary);
    output << source;
    if (!output.flush()) throw Exception(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "form_texts: %s\n", error.what());
    return 1;
  }
  return 0;
}
