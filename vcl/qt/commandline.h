// SPDX-License-Identifier: GPL-3.0-or-later
// A program's command line as the start reads it (commandline.cpp): its own
// options and the toolkit's; anything else is refused with a line that says
// what, and the exit status 2.
#pragma once

#include <string>

// What the command line asks for, beyond the toolkit's options.
struct CommandLine {
  bool Help = false;
  bool Version = false;
  std::string Platform;  // the -platform and -display values, if given
  std::string Display;
};

CommandLine ReadCommandLine(int argc, char** argv);

// The text --help prints.
std::string Usage();
