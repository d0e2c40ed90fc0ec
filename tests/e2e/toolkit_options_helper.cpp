// SPDX-License-Identifier: GPL-3.0-or-later
// For e2e.toolkit_options: with --list, the toolkit's version and the
// options the command line lets through to it (vcl/qt/commandline.h), one a
// line: name, takes a value, value after "=", taken out (each 0 or 1);
// otherwise the toolkit started with the arguments given, and those it left
// printed, one a line.
#include <QApplication>
#include <cstdio>
#include <string_view>

#include "vcl/qt/commandline.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--list") {
    std::printf("%s %.*s\n", qVersion(), static_cast<int>(kToolkitOptionsCheckedWith.size()),
                kToolkitOptionsCheckedWith.data());
    for (const ToolkitOption& option : kToolkitOptions)
      std::printf("%.*s %d %d %d\n", static_cast<int>(option.Name.size()), option.Name.data(),
                  option.TakesValue ? 1 : 0, option.ValueAfterEquals ? 1 : 0,
                  option.TakenOut ? 1 : 0);
    return 0;
  }
  const QApplication app(argc, argv);
  for (int i = 1; i < argc; ++i) std::printf("%s\n", argv[i]);
  return 0;
}
