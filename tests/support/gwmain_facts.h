// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests know of the main form from outside its code: where the
// layout puts column c, row r, the caption it is stored with, the mode box's
// items and the Tag the layout gives each box. Standard library and drill/
// only, so the drill tests share it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "drill/drillmodes.h"

// The geometry the layout gives the grid: where column c, row r lies.
inline constexpr int kGridLeft = 28;
inline constexpr int kGridTop = 16;
inline constexpr int kColumnStep = 40;
inline constexpr int kRowStep = 20;

// The caption the window has before any mode is chosen.
inline constexpr std::string_view kStoredCaption = " Wizzo's Numberthon - In MULTIPLICATION Mode";

// The mode box's items, in its order, as the mode table gives them (a test
// holds the form's items to them); the window starts in the first.
constexpr std::array<std::string_view, kModes.size()> ModeItems() {
  std::array<std::string_view, kModes.size()> items;
  for (std::size_t i = 0; i < kModes.size(); ++i) items[i] = kModes[i].Item;
  return items;
}
constexpr std::string_view ItemOf(TDrillMode mode) { return kModes.at(mode).Item; }

// The Tag the layout stores for the box at column c, row r: column 0 below
// row 0 carries 10 x row, every other box 10 x column + row.
constexpr int StoredTag(int column, int row) {
  return column == 0 && row > 0 ? 10 * row : 10 * column + row;
}
