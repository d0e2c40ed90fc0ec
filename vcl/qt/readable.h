// SPDX-License-Identifier: GPL-3.0-or-later
// Text that stays readable on what is behind it, whatever the desktop's
// palette: contrast as WCAG 2 measures it.
#pragma once

#include <QColor>
#include <span>

// At least this much contrast between a text and its background (WCAG 2 AA).
inline constexpr double kReadableContrast = 4.5;

// At least this much contrast between a mark that is not text (the focused
// box's frame) and what is next to it (WCAG 2 non-text contrast).
inline constexpr double kMarkContrast = 3.0;

// WCAG 2 relative luminance, 0 (black) to 1 (white), of an 8-bit sRGB colour.
double RelativeLuminance(const QColor& color);
// (lighter + 0.05) / (darker + 0.05): 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The text colour itself when it reaches kReadableContrast on background;
// otherwise the nearest colour of its hue and saturation that does (lighter
// or darker, whichever needs less change), black or white when none does.
QColor NearestReadableColor(const QColor& text, const QColor& background);
// Black or white, whichever is more readable on background.
QColor PlainestReadableColor(const QColor& background);
// The colour of mark's hue and saturation nearest to it in lightness that
// keeps kMarkContrast against every colour it is painted over (the focused
// look must differ that much from the unfocused one at the same place) and
// against what is beside it (mark itself when it does). When none does all,
// the change comes first: the nearest that differs from what it replaces,
// standing out from `beside` as much as it can; failing that, the one that
// differs the most.
QColor NearestMarkColor(const QColor& mark, std::span<const QColor> replaced, const QColor& beside);
