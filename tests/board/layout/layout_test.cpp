/*
 * Checks the arithmetic that places things on a board: slots in a box, level against world
 * coordinates, random picks and tile sprites. The helpers are called statically, and two of them
 * keep state between calls: LevelSpace remembers its bound root and GridTileHelper its sprite map.
 * The random helpers are drawn from many times, so that the whole set of possible results can be
 * compared.
 */
#include <set>

#include "board/layout/box_layout.h"
#include "board/layout/grid_tile_helper.h"
#include "board/layout/level_space.h"
#include "board/layout/random_service.h"
#include "board/layout/virtual_space_randomizer.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace zv {
namespace {

using BoardLayout = EngineTest;

bool Near(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4f; }

TEST_F(BoardLayout, AnOddBoxHasALoneRearSlot) {
  const int rows[] = {2, 1, 1, 0, 0};
  const int partners[] = {-1, 2, 1, 4, 3};
  for (int slot = 0; slot < 5; ++slot) {
    // Slots count from the rear, two to a row. With five, slot 0 stands alone in row 2, slots 1
    // and 2 share row 1, and 3 and 4 are at the gate.
    const SlotCell cell = BoxLayout::SlotToGrid(slot, 5);
    EXPECT_EQ(cell.rowFromGate, rows[slot]);
    EXPECT_EQ(BoxLayout::GridToSlot(cell.colIndex, cell.rowFromGate, 5), slot);
    EXPECT_EQ(BoxLayout::PartnerSlot(slot, 5), partners[slot]);
  }
  EXPECT_EQ(BoxLayout::GridToSlot(1, 2, 5), -1);
  EXPECT_EQ(BoxLayout::RowFromGate(-1, 5), 0);
  EXPECT_EQ(BoxLayout::PartnerSlot(0, 1), -1);
}

TEST_F(BoardLayout, TheHighestSlotIsAtTheGate) {
  using enum GateDirection;
  // Eight slots make four rows. Spaced 2 apart in y they lie at -3, -1, 1 and 3; with a gate at
  // the side the rows run along x instead, spaced 1 apart, and end at 1.5.
  EXPECT_EQ(BoxLayout::SlotLocalPos(7, 8, Top, 1, 2), Vec2(-0.5f, 3));
  EXPECT_EQ(BoxLayout::SlotLocalPos(7, 8, Bottom, 1, 2), Vec2(-0.5f, -3));
  EXPECT_EQ(BoxLayout::SlotLocalPos(7, 8, Right, 1, 2), Vec2(1.5f, 1));
  EXPECT_EQ(BoxLayout::SlotLocalPos(7, 8, Left, 1, 2), Vec2(-1.5f, 1));

  const BoxDims dims = BoxLayout::Dims(7, Left, 3, 2);
  EXPECT_EQ(Vec2(dims.boxW, dims.boxH), Vec2(10, 3));
  EXPECT_TRUE(Near(BoxLayout::GateLocalPos(Bottom, 2, 4), {0, -2.2f, 0}));
  EXPECT_EQ(BoxLayout::RotateSpacingByGate(Right, 2, 3), Vec2(3, 2));
}

TEST_F(BoardLayout, LevelSpaceFollowsItsRootUntilThatIsDestroyed) {
  Node& root = Node::Create("Level").SetLocalPosition(Vec2(10, 0)).SetLocalScale(0.5f).SetLocalRotation(90);
  LevelSpace::Bind(&root);
  // Scaling (2, 4) by 0.5 gives (1, 2), turning it by 90 degrees (-2, 1), and the root's position
  // (8, 1). A delta leaves out the position, a direction the scale too.
  EXPECT_TRUE(Near(LevelSpace::ToWorld({2, 4, 0}), {8, 1, 0}));
  EXPECT_TRUE(Near(LevelSpace::ToLevel({8, 1, 0}), {2, 4, 0}));
  EXPECT_TRUE(Near(LevelSpace::DeltaToLevel({-2, 1, 0}), {2, 4, 0}));
  EXPECT_TRUE(Near(LevelSpace::DirToWorld({2, 4, 0}), {-4, 2, 0}));

  root.Destroy();
  EXPECT_EQ(LevelSpace::ToWorld({3, 4, 0}), Vec3(3, 4, 0));
  EXPECT_EQ(LevelSpace::Scale(), 1);
  EXPECT_TRUE(Near(LevelSpace::RotToDir(LevelSpace::DirToRot({3, 0, 0})), {1, 0, 0}));
  EXPECT_EQ(LevelSpace::DirToRot({0.0005f, 0, 0}), 0);
}

TEST_F(BoardLayout, PointsAreScatteredOnlyOnLongSegments) {
  const std::vector<Vec3> path{{0, 0, 0}, {2, 0, 0}, {6, 0, 0}};
  std::set<size_t> counts;
  for (int i = 0; i < 100; ++i) {
    const std::vector<Vec3> points = RandomService::GetPointsOnLongSegments(path, 2, 1, 3, 0.9f);
    counts.insert(points.size());
    for (const Vec3 point : points) EXPECT_TRUE(point.x >= 2 && point.x <= 6) << point.x;
  }
  EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3}));
}

TEST_F(BoardLayout, EveryChoiceThatKeepsTheGapIsDrawn) {
  std::set<std::vector<int>> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(VirtualSpaceRandomizer::GetRandomIndicesWithGap(10, 3, 4));
  // Three indices at least 4 apart span 9 places, so ten elements leave just these four choices,
  // and the eight below leave none.
  EXPECT_EQ(drawn, (std::set<std::vector<int>>{{0, 4, 8}, {0, 4, 9}, {0, 5, 9}, {1, 5, 9}}));

  EXPECT_TRUE(VirtualSpaceRandomizer::GetRandomElementsWithGap(std::vector(8, 'x'), 3, 4).empty());
  EXPECT_EQ(log.Count("Cần tối thiểu 9 phần tử"), 1);
}

TEST_F(BoardLayout, ATileIsChosenByItsEdgeNeighbours) {
  const std::vector<GridTileHelper::Cell> cells{{1, 0}, {0, -1}, {1, 1}};
  GridTileHelper::SetSpriteMap(std::vector(16, 4));
  EXPECT_EQ(GridTileHelper::GetTileSpriteIndex({0, 0}, cells), 5);
  // A map of 16 entries has one for each mask. With 15, the same cells give 1, so neither the
  // short map nor the one set before is in use.
  GridTileHelper::SetSpriteMap(std::vector(15, 4));
  // The two edge neighbours set one bit each, 1 and 8; the diagonal cell adds nothing.
  EXPECT_EQ(GridTileHelper::GetTileBitmask({0, 0}, cells), 9);
  EXPECT_EQ(GridTileHelper::GetTileSpriteIndex({0, 0}, cells), 1);
}

}  // namespace
}  // namespace zv
