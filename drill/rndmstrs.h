// Everything the program says to the pupil in a message box.
#pragma once

#include <array>
#include <string_view>

#include "rtl/resstr.h"

extern const std::array<std::string_view, 13> PraiseStrings;

inline constexpr TResourceString STryAgain{"RndmStrs", "STryAgain", "Please try again."};
inline constexpr TResourceString SUnknownMode{
    "RndmStrs", "SUnknownMode",
    "If you C this message (at run time, that is), call your congressman!"};

// One fresh draw from the random generator, used as the index.
std::string_view DrawPraise();
