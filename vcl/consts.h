// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer's own texts that the pupil reads: a message box's
// caption and its button.
#pragma once

#include "rtl/resstr.h"

inline constexpr TResourceString SMsgDlgInformation{"Consts", "SMsgDlgInformation",
                                                    QT_TRANSLATE_NOOP("Consts", "Information")};
inline constexpr TResourceString SOKButton{"Consts", "SOKButton",
                                           QT_TRANSLATE_NOOP("Consts", "OK")};
