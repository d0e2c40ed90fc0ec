// SPDX-License-Identifier: GPL-3.0-or-later
// Text that stays readable on what is behind it, whatever the desktop's
// palette: contrast as WCAG 2 measures it.
#pragma once

#include <QColor>

// At least this much contrast between a text and its background (WCAG 2 AA).
inline constexpr double kReadableContrast = 4.5;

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
