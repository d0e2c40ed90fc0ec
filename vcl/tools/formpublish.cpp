// SPDX-License-Identifier: GPL-3.0-or-later
// formpublish: the build-time tool that turns a stored form description into
// the header its form class includes, as uic does for .ui files: a typed
// published field for every control the description creates, and their bind
// table (name, class, member). The description stays the one file that names
// the controls; renaming one there fails to compile only where code uses it.
//
// Usage: formpublish DESCRIPTION OUTPUT_HEADER
// A fault in the description stops the build with its file, line and column.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vcl/formreader.h"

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

std::string Header(const TFormObject& root, const std::string& fileName) {
  std::vector<TControlEntry> controls;
  Collect(root, controls);
  const std::string fields = root.ClassName + "Fields";
  std::ostringstream out;
  out << "// Generated from " << fileName << " by formpublish; do not edit. The description\n"
      << "// names the controls: rename one there.\n"
      << "#pragma once\n\n"
      << "#include <string_view>\n\n"
      << "#include \"vcl/forms.h\"\n\n"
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
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: formpublish DESCRIPTION OUTPUT_HEADER\n", stderr);
    return 2;
  }
  const std::string input = argv[1];
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "formpublish: cannot read %s\n", input.c_str());
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const std::string fileName = BaseName(input);
  std::string header;
  try {
    header = Header(ParseFormDescription(text.str(), fileName), fileName);
  } catch (const EFormError& error) {
    const std::string message = error.Message();
    std::fprintf(stderr, "formpublish: %.*s\n", static_cast<int>(message.size()), message.data());
    return 1;
  }
  // Written only when it changed, so an edit that leaves the controls as they
  // are rebuilds nothing that includes the header.
  std::ifstream old(argv[2], std::ios::binary);
  std::ostringstream oldText;
  if (old) oldText << old.rdbuf();
  if (old && oldText.str() == header) return 0;
  old.close();
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << header;
  return out ? 0 : 1;
}
