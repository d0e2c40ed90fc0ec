// SPDX-License-Identifier: GPL-3.0-or-later
// The placement rule for windows: centred on the available area, and where
// the frame is larger than the area, its top-left corner on the area.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>

#include "vcl/qt/placement.h"

namespace {

struct PlacementCase {
  const char* name;
  QSize frame;
  QRect available;
  QPoint corner;
};

TEST(PlacementTest, CentredAndNeverOffTheTopOrLeft) {
  const PlacementCase cases[] = {
      {"fits", {430, 266}, {0, 0, 1024, 768}, {297, 251}},
      {"fits an area below a panel", {430, 266}, {0, 30, 1024, 738}, {297, 266}},
      {"wider than the area", {430, 266}, {0, 0, 400, 300}, {0, 17}},
      {"taller than the area", {300, 400}, {10, 20, 400, 300}, {60, 20}},
      {"larger both ways", {856, 490}, {0, 0, 400, 300}, {0, 0}},
      {"larger, on a second screen", {856, 490}, {1024, 0, 400, 300}, {1024, 0}},
      {"exactly the area", {400, 300}, {0, 0, 400, 300}, {0, 0}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QPoint corner = PlacedOnScreen(c.frame, c.available);
    EXPECT_EQ(corner.x(), c.corner.x());
    EXPECT_EQ(corner.y(), c.corner.y());
  }
}

}  // namespace
