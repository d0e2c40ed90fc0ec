// SPDX-License-Identifier: GPL-3.0-or-later
// A program's command line as the start reads it (commandline.cpp): its own
// options and the toolkit's; anything else is refused with a line that says
// what, and the exit status 2.
#pragma once

#include <array>
#include <string>
#include <string_view>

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

// The toolkit's own options, which it takes out of the command line itself.
// Written with one dash or two; a value follows as the next argument, or,
// for the few that allow it, after "=". The test e2e.toolkit_options holds
// the table to the toolkit, which has no list of its own to ask.
struct ToolkitOption {
  std::string_view Name;
  bool TakesValue;
  bool ValueAfterEquals;
  // Whether this toolkit takes it out (on its X11 platform): Qt 6 no longer
  // takes -sync, which is let through and ignored.
  bool TakenOut = true;
};
inline constexpr std::array kToolkitOptions{
    ToolkitOption{"platform", true, false},
    ToolkitOption{"platformpluginpath", true, false},
    ToolkitOption{"platformtheme", true, false},
    ToolkitOption{"plugin", true, false},
    ToolkitOption{"qwindowgeometry", true, false},
    ToolkitOption{"geometry", true, false},
    ToolkitOption{"qwindowicon", true, false},
    ToolkitOption{"icon", true, false},
    ToolkitOption{"qwindowtitle", true, false},
    ToolkitOption{"title", true, false},
    ToolkitOption{"session", true, false},
    ToolkitOption{"display", true, false},
    ToolkitOption{"name", true, false},
    ToolkitOption{"visual", true, false},
    ToolkitOption{"style", true, true},
    ToolkitOption{"stylesheet", true, true},
    ToolkitOption{"qmljsdebugger", true, true},
    ToolkitOption{"reverse", false, false},
    ToolkitOption{"widgetcount", false, false},
    ToolkitOption{"sync", false, false, false},
    ToolkitOption{"nograb", false, false},
    ToolkitOption{"dograb", false, false},
    ToolkitOption{"testability", false, false},
};

// The toolkit's version the table was last held to (major.minor): its test
// fails on another, whose options may differ.
inline constexpr std::string_view kToolkitOptionsCheckedWith = "6.4";
