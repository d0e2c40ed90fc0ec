// SPDX-License-Identifier: GPL-3.0-or-later
// What a program tells about itself: on its command line (--help,
// --version) and to the desktop (the id its menu entry is filed under).
// A program started by TApplication::Initialize(argc, argv) defines
// ProgramInfo, as it defines main.
#pragma once

#include <string_view>

struct TProgramInfo {
  std::string_view Name;           // the command, as it is typed: "gridwise"
  std::string_view Version;        // "1.0.0"
  std::string_view Summary;        // one line saying what the program is for
  std::string_view ApplicationId;  // the desktop entry's name without ".desktop"
};

extern const TProgramInfo ProgramInfo;
