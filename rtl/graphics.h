// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as plain values: an RGB colour or one of the desktop's system
// colours, which the windowing layer resolves from the palette in force.
#pragma once

#include <cstdint>

// Packs a colour into one 32-bit number: red in bits 16 to 23, green in 8 to 15, blue in 0 to 7,
// with bit 31 marking a system colour. For a system colour the low bits are an index, so
// IsSystemColor has to be asked before RedOf, GreenOf and BlueOf mean anything.
struct TColor {
  std::uint32_t Value;
  friend constexpr bool operator==(TColor, TColor) = default;
};

// RGBToColor fills bits 0 to 23 at most, so it can never set this flag.
constexpr std::uint32_t kSystemColorFlag = 0x80000000U;

constexpr TColor RGBToColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return TColor{static_cast<std::uint32_t>(red) << 16U | static_cast<std::uint32_t>(green) << 8U |
                blue};
}
constexpr bool IsSystemColor(TColor color) { return (color.Value & kSystemColorFlag) != 0; }
constexpr std::uint8_t RedOf(TColor color) { return (color.Value >> 16U) & 0xFFU; }
constexpr std::uint8_t GreenOf(TColor color) { return (color.Value >> 8U) & 0xFFU; }
constexpr std::uint8_t BlueOf(TColor color) { return color.Value & 0xFFU; }

inline constexpr TColor clBlack = RGBToColor(0, 0, 0);
inline constexpr TColor clWhite = RGBToColor(255, 255, 255);
inline constexpr TColor clLime = RGBToColor(0, 255, 0);
inline constexpr TColor clYellow = RGBToColor(255, 255, 0);
inline constexpr TColor clAqua = RGBToColor(0, 255, 255);
inline constexpr TColor clNavy = RGBToColor(0, 0, 128);
inline constexpr TColor clPurple = RGBToColor(128, 0, 128);

// The index sits where blue would be: BlueOf(clWindowText) gives 2.
inline constexpr TColor clWindow{kSystemColorFlag | 1U};
inline constexpr TColor clWindowText{kSystemColorFlag | 2U};
inline constexpr TColor clBtnFace{kSystemColorFlag | 3U};
