// SPDX-License-Identifier: GPL-3.0-or-later
// A program's command line: its own options and the toolkit's, which the
// toolkit takes out of it itself; anything else refused.
#include "vcl/qt/commandline.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "vcl/programinfo.h"
#include "vcl/qt/startup.h"
#include "vcl/qt/system.h"

namespace {

constexpr int kBadCommandLine = 2;

[[noreturn]] void RefuseCommandLine(const std::string& what) {
  Say(stderr,
      ProgramName() + ": " + what + "\nTry '" + ProgramName() + " --help' for more information.\n");
  std::exit(kBadCommandLine);
}

}  // namespace

std::string Usage() {
  return "Usage: " + ProgramName() + " [OPTION]...\n" + std::string(ProgramInfo.Summary) +
         ".\n"
         "\n"
         "  -h, --help     print this help and exit\n"
         "      --version  print the version and exit\n"
         "\n" +
         ToolkitOptionsUsage();
}

CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h" || IsSystemHelpOption(arg)) {
      line.Help = true;
      return line;
    }
    if (arg == "--version") {
      line.Version = true;
      return line;
    }
    if (arg.size() < 2 || arg[0] != '-')
      RefuseCommandLine("unexpected argument '" + std::string(arg) + "'");
    std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
    const std::size_t equals = name.find('=');
    const bool attached = equals != std::string_view::npos;
    if (attached) name = name.substr(0, equals);
    const auto* option = std::find_if(kToolkitOptions.begin(), kToolkitOptions.end(),
                                      [&](const ToolkitOption& o) { return o.Name == name; });
    if (option == kToolkitOptions.end() || (attached && !option->ValueAfterEquals))
      RefuseCommandLine("unknown option '" + std::string(arg) + "'");
    if (!option->TakesValue || attached) continue;
    if (i + 1 >= argc) RefuseCommandLine("option '" + std::string(arg) + "' needs a value");
    const std::string value = argv[++i];
    if (name == "platform") line.Platform = value;
    if (name == "display") line.Display = value;
  }
  return line;
}
