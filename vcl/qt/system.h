// SPDX-License-Identifier: GPL-3.0-or-later
// What the layer asks of the operating system. posix.cpp answers on Linux
// (any POSIX system), windows.cpp on Windows, browser.cpp in a web browser;
// the build takes one, as it takes x11.cpp or no_x11.cpp.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

// Makes stdin, stdout and stderr usable before anything is written: a
// stream the program was started without is pointed at the null device
// (POSIX), or at the console the program was started from (a Windows
// program of the GUI subsystem gets no streams of its own).
void ConnectStandardStreams();

// A write to a pipe whose reader has gone fails instead of ending the
// program (POSIX's SIGPIPE; Windows has no such signal).
void KeepWritingToDeadPipes();

// Lets the program open as many files at once as the system allows it
// (POSIX: the soft limit raised to the hard one; Windows has no such limit).
void RaiseOpenFileLimit();

// How many more files the program may open now, up to `enough` (POSIX:
// the free descriptors below the limit); `enough` where there is no limit.
int FreeFileSlots(int enough);
// How many files the program may have open at once (POSIX: the soft limit).
long long OpenFileLimit();

// Lets the program reserve as much memory as the system allows it (POSIX:
// the soft limit on its address space raised to the hard one); answers the
// limit in KiB, as ulimit -v gives it, or nothing where there is none.
std::optional<long long> RaiseAddressSpaceLimit();

// Whether an argument is the system's own way of asking a program for its
// help (Windows' "/?"); POSIX has none but the program's --help.
bool IsSystemHelpOption(std::string_view arg);

// The running program's file, "" when the system does not say.
std::string ExecutablePath();

// The usage's closing paragraph: the toolkit's options this system has and
// where the program can be started.
std::string ToolkitOptionsUsage();

// The one line (without the program's name) that says why no window could
// be opened, given the -display value of the command line (or "").
std::string NoDisplayReason(const std::string& displayOption);

// The window system's plug-in the toolkit starts without -platform or
// QT_QPA_PLATFORM ("" where it chooses by the session).
QString DefaultPlatformPlugin();

// The languages the user asks for in the system's own settings, most wanted
// first, as locale names ("de_DE"); none where the environment's locale
// variables say it (POSIX).
QStringList SystemUiLanguages();

// The family the system puts in the place of a font name a form asks for
// (a name of the original platform's, such as "MS Sans Serif"); empty where
// the system has no substitute of its own for it.
QString SystemFontSubstitute(const QString& family);

// The font the system gives message boxes; nothing where the toolkit's
// default font is already the desktop's.
std::optional<QFont> SystemMessageFont();

// Called once the toolkit has started: where the system is to be told what
// the program does, it is connected here. In a web browser the page is told
// what the toolkit would tell a screen reader (it has no bridge of its own
// there) and when the program has ended; elsewhere nothing.
void ConnectToSystem();
