// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast of text on its background and the nearest readable text colour.
#include "vcl/qt/readable.h"

#include <cmath>
#include <optional>

namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A colour of the given hue, saturation and lightness as it is drawn: 8 bits a channel.
QColor Drawn(float hue, float saturation, float lightness) {
  return QColor(QColor::fromHslF(hue, saturation, lightness).rgb());
}

// Moving the lightness from `from` towards `to`, the first lightness that
// reaches the contrast (lightness changes the luminance monotonically), or
// none when even `to` does not.
std::optional<float> FirstReadableLightness(float hue, float saturation, float from, float to,
                                            const QColor& background) {
  if (ContrastRatio(Drawn(hue, saturation, to), background) < kReadableContrast)
    return std::nullopt;
  float unreadable = from;
  float readable = to;
  for (int step = 0; step < 24; ++step) {
    const float middle = (unreadable + readable) / 2;
    if (ContrastRatio(Drawn(hue, saturation, middle), background) >= kReadableContrast)
      readable = middle;
    else
      unreadable = middle;
  }
  return readable;
}

}  // namespace

double RelativeLuminance(const QColor& color) {
  return 0.2126 * Linear(color.red()) + 0.7152 * Linear(color.green()) +
         0.0722 * Linear(color.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double first = RelativeLuminance(a);
  const double second = RelativeLuminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor PlainestReadableColor(const QColor& background) {
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor NearestReadableColor(const QColor& text, const QColor& background) {
  if (ContrastRatio(text, background) >= kReadableContrast) return text;
  float hue = 0;
  float saturation = 0;
  float lightness = 0;
  text.getHslF(&hue, &saturation, &lightness);
  if (hue < 0) hue = 0;  // a grey has no hue; any will do at saturation 0
  const std::optional<float> darker =
      FirstReadableLightness(hue, saturation, lightness, 0.0F, background);
  const std::optional<float> lighter =
      FirstReadableLightness(hue, saturation, lightness, 1.0F, background);
  if (!darker && !lighter) return PlainestReadableColor(background);
  const float chosen = !lighter                                      ? *darker
                       : !darker                                     ? *lighter
                       : lightness - *darker <= *lighter - lightness ? *darker
                                                                     : *lighter;
  return Drawn(hue, saturation, chosen);
}
