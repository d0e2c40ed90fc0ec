// SPDX-License-Identifier: GPL-3.0-or-later
// formpublish: the build-time tool that turns a stored form description into
// the header its form class includes, as uic does for .ui files: a typed
// published field for every control the description creates, and their bind
// table (name, class, member), and the table of the handlers it binds events
// to (name, member function of the form class), which the C++ compiler holds
// against the form class: a handler the class lacks fails to compile. The
// description stays the one file that names the controls and the handlers;
// renaming one there fails to compile only where code uses it.
//
// It also checks the description as loading it would (every class, property
// and value) and writes the stream the program carries and builds the form
// from (formstream.h).
//
// Usage: formpublish DESCRIPTION [--header OUTPUT_HEADER] [--stream OUTPUT_STREAM]
//                    [--class CLASS [--field NAME:CLASS]... [--handler NAME]...]
// --class, --field and --handler give a form class whose fields and handlers
// are written by hand (a test's), which the description is held against.
// A fault in the description stops the build with its file, line and column.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "vcl/stored/formcompiler.h"
#include "vcl/stored/formreader.h"

namespace {

struct TControlEntry {
  std::string Name;
  std::string ClassName;
};

void Collect(const TFormObject& object, std::vector<TControlEntry>& controls) {
  for (const TFormObject& child : object.Children) {
    controls.push_back({child.Name, child.ClassName});
    Collect(child, controls);
  }
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The drop-down box is declared in a header of its own; forms.h has the rest.
bool UsesComboBox(const std::vector<TControlEntry>& controls) {
  return std::any_of(controls.begin(), controls.end(),
                     [](const TControlEntry& control) { return control.ClassName == "TComboBox"; });
}

std::string Header(const TFormObject& root, const std::string& fileName) {
  std::vector<TControlEntry> controls;
  Collect(root, controls);
  const std::string fields = root.ClassName + "Fields";
  std::ostringstream out;
  out << "// Generated from " << fileName << " by formpublish; do not edit. The description\n"
      << "// names the controls: rename one there.\n"
      << "#pragma once\n\n"
      << "#include <array>\n"
      << "#include <string_view>\n\n"
      << "#include \"vcl/forms.h\"\n"
      << (UsesComboBox(controls) ? "#include \"vcl/combobox.h\"\n" : "") << "\n"
      << "// The published fields of " << root.ClassName << ": one for each control of " << fileName
      << ".\n"
      << "class " << fields << " : public TForm {\n"
      << " public:\n"
      << "  static constexpr std::string_view DescribedClassName = \"" << root.ClassName << "\";\n"
      << "  static constexpr std::string_view DescriptionName = \"" << fileName << "\";\n\n";
  for (const TControlEntry& control : controls)
    out << "  " << control.ClassName << "* " << control.Name << " = nullptr;\n";
  out << "\n protected:\n"
      << "  using TForm::TForm;\n"
      << "};\n\n"
      << "// Their bind table: name, class and member.\n"
      << "inline constexpr TPublishedField " << fields << "Table[] = {\n";
  for (const TControlEntry& control : controls)
    out << "    {\"" << control.Name << "\", \"" << control.ClassName << "\", &BindPublishedField<&"
        << fields << "::" << control.Name << ">},\n";
  out << "};\n";
  const std::vector<std::string> handlers = BoundHandlers(root);
  out << "\n// The handlers " << fileName << " binds events to, each a member function of the\n"
      << "// form class TOwner, derived from " << fields << ": name and member.\n"
      << "template <class TOwner>\n"
      << "inline constexpr std::array<TPublishedMethod, " << handlers.size() << "> "
      << root.ClassName << "MethodsTable = {{\n";
  for (const std::string& handler : handlers)
    out << "    {\"" << handler << "\", &CallPublishedMethod<&TOwner::" << handler << ">},\n";
  out << "}};\n";
  return out.str();
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return true;
}

// Written only when it changed, so an edit that leaves the output as it was
// rebuilds nothing that uses it.
bool WriteIfChanged(const std::string& path, const std::string& content) {
  std::string old;
  if (ReadFile(path, old) && old == content) return true;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out.flush());
}

int Usage() {
  std::fputs(
      "usage: formpublish DESCRIPTION [--header OUTPUT_HEADER] [--stream OUTPUT_STREAM]\n"
      "                   [--class CLASS [--field NAME:CLASS]... [--handler NAME]...]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string input = argv[1];
  std::string headerPath;
  std::string streamPath;
  std::optional<TPublishedNames> given;
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 == argc) return Usage();
    const std::string value = argv[++i];
    if (option == "--header") {
      headerPath = value;
    } else if (option == "--stream") {
      streamPath = value;
    } else if (option == "--class") {
      given.emplace().ClassName = value;
    } else if (option == "--field" && given && value.find(':') != std::string::npos) {
      given->Fields.push_back(
          {value.substr(0, value.find(':')), value.substr(value.find(':') + 1)});
    } else if (option == "--handler" && given) {
      if (!given->Handlers) given->Handlers.emplace();
      given->Handlers->push_back(value);
    } else {
      return Usage();
    }
  }
  std::string text;
  if (!ReadFile(input, text)) {
    std::fprintf(stderr, "formpublish: cannot read %s\n", input.c_str());
    return 1;
  }
  const std::string fileName = BaseName(input);
  std::string header;
  std::string stream;
  try {
    const TFormObject root = ParseFormDescription(text, fileName);
    // Without a class of its own given, the form publishes what the
    // description names: that is what the generated header declares.
    const TPublishedNames published = given ? *given : DescribedNames(root);
    stream = CompileFormDescription(root, fileName, &published);
    header = Header(root, fileName);
  } catch (const EFormError& error) {
    const std::string message = error.Message();
    std::fprintf(stderr, "formpublish: %.*s\n", static_cast<int>(message.size()), message.data());
    return 1;
  }
  if (!headerPath.empty() && !WriteIfChanged(headerPath, header)) return 1;
  if (!streamPath.empty() && !WriteIfChanged(streamPath, stream)) return 1;
  return 0;
}
