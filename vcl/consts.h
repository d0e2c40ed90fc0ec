// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer's own texts that the pupil reads: a message box's
// caption and its button, and the full stop of the error report.
#pragma once

#include "rtl/resstr.h"

inline constexpr TResourceString SMsgDlgInformation{"Consts", "SMsgDlgInformation",
                                                    QT_TRANSLATE_NOOP("Consts", "Information")};
inline constexpr TResourceString SOKButton{"Consts", "SOKButton",
                                           QT_TRANSLATE_NOOP("Consts", "OK")};
// What a screen reader hears when the pupil scales the window: its size in per cent.
inline constexpr TResourceString SWindowSize{"Consts", "SWindowSize",
                                             QT_TRANSLATE_NOOP("Consts", "Size %s%%")};
//: The full stop the error report ends a message with when its last character
//: is a letter ("'abc' is not a valid integer value."): the language's own.
inline constexpr TResourceString SFullStop{"Consts", "SFullStop", QT_TRANSLATE_NOOP("Consts", ".")};
