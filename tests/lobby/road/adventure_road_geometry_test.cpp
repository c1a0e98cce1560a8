/*
 * Pins down the layout of a road whose highest node is index 0 at the top, and checks that a
 * chest's swing stays bounded and settles.
 */
#include "lobby/road/adventure_road_geometry.h"

#include <gtest/gtest.h>

#include "lobby/road/chest_swing.h"

namespace zv {
namespace {

TEST(AdventureRoadGeometryTest, TheMarkerStandsInTheGapAboveTheLastNodeReached) {
  const AdventureRoadGeometry road({{.nodeType = AdventureNodeType::milestone, .levelRequired = 5},
                                    {.levelRequired = 10},
                                    {.nodeType = AdventureNodeType::milestone, .levelRequired = 20}});
  const float top = road.CellCenter(0), middle = road.CellCenter(1), bottom = road.CellCenter(2);
  // The highest node's cell starts at the top of the content, and the bar's room is kept below the lowest.
  EXPECT_EQ(top, 400);
  EXPECT_EQ(bottom, 800 + 350 + 400);
  EXPECT_EQ(road.ContentLength(), 800 + 350 + 800 + AdventureRoadGeometry::kBottomInset);
  EXPECT_EQ(road.MarkerPosition(4), bottom);
  // Level 9 lies between nodes 5 and 10, so the marker is halfway between 975 + 97 = 1072, below
  // the middle node, and 1550 - 292 = 1258, above the bottom one: 1165.
  EXPECT_EQ(road.MarkerPosition(9), (middle + 97 + bottom - 292) / 2);
  EXPECT_EQ(road.MarkerPosition(10), (top + 336 + middle - 97) / 2);
  EXPECT_EQ(road.MarkerPosition(99), top);

  EXPECT_EQ(road.CellFill(0, middle), 0);
  EXPECT_EQ(road.CellFill(1, middle), 0.5f);
  EXPECT_EQ(road.CellFill(2, middle), 1);
  EXPECT_EQ(road.NextPassIndex(road.MarkerPosition(9)), 1);
  EXPECT_EQ(road.NextPassIndex(top), -1);
  EXPECT_EQ(AdventureRoadGeometry().MarkerPosition(7), 0);
}

TEST(ChestSwingTest, ALongFrameDoesNotThrowItAndItComesToRest) {
  ChestSwing swing;
  swing.Step(5000, 1);
  // One long frame at speed 5000 leaves an angle of about 1.07, so neither the speed nor the frame
  // time carries through in proportion.
  EXPECT_NEAR(swing.Angle(), 8 * 120 / 900.0f, 1e-4);
  for (int frame = 0; frame < 300; ++frame) swing.Step(0, 1 / 60.0f);
  EXPECT_EQ(swing.Angle(), 0);
}

}  // namespace
}  // namespace zv
