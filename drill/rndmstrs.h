// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the program says to the pupil in a message box.
#pragma once

#include <array>
#include <string_view>

#include "rtl/resstr.h"

#include <string>

// In the program's own language; each is marked for translation.
extern const std::array<std::string_view, 13> PraiseStrings;

inline constexpr TResourceString STryAgain{"RndmStrs", "STryAgain",
                                           QT_TRANSLATE_NOOP("RndmStrs", "Please try again.")};
inline constexpr TResourceString SUnknownMode{
    "RndmStrs", "SUnknownMode",
    QT_TRANSLATE_NOOP("RndmStrs",
                      "If you C this message (at run time, that is), call your congressman!")};

// One fresh draw from the random generator, used as the index.
std::string_view DrawPraise();

// A praise of the table in the pupil's language: the same entry, translated
// where a translation is installed.
std::string LoadPraise(std::string_view praise);
