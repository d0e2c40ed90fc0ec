// SPDX-License-Identifier: GPL-3.0-or-later
// What the start's units share (startup.cpp, commandline.cpp,
// startguards.cpp): how they end a start that cannot go on, and how they
// say why.
#pragma once

#include <cstdio>
#include <string>

// The exit status of a start refused for its desktop.
constexpr int kCannotStart = 1;

// Answers whether the text got out: a stream whose reader has gone fails,
// and ends nothing (see KeepWritingToDeadPipes).
bool Say(std::FILE* stream, const std::string& text);

// The program's name, as its messages begin.
std::string ProgramName();
