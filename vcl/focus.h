// SPDX-License-Identifier: GPL-3.0-or-later
// The focus protocol of a form: every move runs the exit event of the
// control being left before the target gets the focus, and that handler may
// keep the focus where it is. TForm::MoveFocus is the one path; focus.cpp
// holds the whole protocol and the toolkit facts it rests on.
#pragma once

#include <cstdint>

// How a focus move was asked for; it decides how the new control is entered.
enum class TFocusCause : std::uint8_t { Tab, Backtab, Click, Code };
