/*
 * Lays out cells of 100 by 50 with gaps of 10 and compares their positions, worked out by hand.
 * Positions count from the container's top left corner with y pointing up, so lower rows are
 * negative.
 */
#include "ui/layout/flex_layout_group.h"

#include "support/engine_test.h"

namespace zv {
namespace {

class FlexLayoutGroupTest : public EngineTest {
 protected:
  using Positions = std::vector<Vec2>;

  FlexLayoutGroupTest() {
    flex.cellSize = {100, 50};
    flex.spacing = {10, 10};
  }
  // Starts from new children each time, but keeps the settings and the container size left by
  // earlier calls.
  Positions LaidOut(int children) {
    node.DestroyChildren();
    for (int i = 0; i < children; ++i) node.AddChild("cell");
    flex.Rebuild();
    Positions positions;
    for (const Node* child : node.Children()) positions.push_back(child->AnchoredPosition());
    return positions;
  }

  Node& node = Node::Create("list").Sized(300, 200);
  FlexLayoutGroup& flex = node.Add<FlexLayoutGroup>();
};

TEST_F(FlexLayoutGroupTest, AGridIsPaddedAlignedAndCentred) {
  flex.padding = {.left = 5, .top = 7};
  flex.resizeContainer = false;
  // Beside the left padding of 5, two cells take 210 of the 300; a third would need 320 and starts
  // a new row, 60 lower.
  EXPECT_EQ(LaidOut(3), (Positions{{5, -7}, {115, -7}, {5, -67}}));
  flex.centerIncompleteLine = true;
  // The lone cell is centred under the row of 210: 5 + (210 - 100) / 2 = 60.
  EXPECT_EQ(LaidOut(3)[2], Vec2(60, -67));
  flex.childAlignment = FlexAlignment::MiddleCenter;
  // Half of the room left over is added to the padding: 5 + (295 - 210) / 2 = 47.5 across and 7 +
  // (193 - 110) / 2 = 48.5 down.
  EXPECT_EQ(LaidOut(3)[0], Vec2(47.5f, -48.5f));
  flex.childAlignment = FlexAlignment::LowerRight;
  EXPECT_EQ(LaidOut(3)[0], Vec2(90, -90));
  flex.childAlignment = FlexAlignment::UpperCenter;
  EXPECT_EQ(LaidOut(3)[0], Vec2(47.5f, -7));
  flex.childAlignment = static_cast<FlexAlignment>(9);
  EXPECT_EQ(LaidOut(3)[0], Vec2(5, -7)) << "outside the nine";
  flex.childAlignment = FlexAlignment::MiddleCenter;
  flex.resizeContainer = true;
  LaidOut(3);
  EXPECT_EQ(node.Size(), Vec2(215, 117));
  LaidOut(0);
  // Without children only the padding remains.
  EXPECT_EQ(node.Size(), Vec2(5, 7));
}

TEST_F(FlexLayoutGroupTest, ASnakeTurnsAndColumnsFillFirst) {
  flex.SetMode(FlexLayoutMode::snake);
  flex.constraintCount = 3;
  EXPECT_EQ(LaidOut(7), (Positions{{0, 0}, {110, 0}, {220, 0}, {220, -60}, {110, -60}, {0, -60}, {0, -120}}));
  flex.centerIncompleteLine = true;
  // Two cells of 210 are centred in 320, at 55 and 165, and the second row still runs from right
  // to left.
  EXPECT_EQ(LaidOut(5), (Positions{{0, 0}, {110, 0}, {220, 0}, {165, -60}, {55, -60}}));

  flex.SetMode(FlexLayoutMode::grid);
  flex.startAxis = FlexStartAxis::vertical;
  flex.constraintCount = 2;
  EXPECT_EQ(LaidOut(3), (Positions{{0, 0}, {0, -60}, {110, -30}}));
  // A count of 0 acts as 1, one cell to a column.
  flex.constraintCount = 0;
  EXPECT_EQ(LaidOut(2), (Positions{{0, 0}, {110, 0}}));
}

TEST_F(FlexLayoutGroupTest, CellsShrinkToFit) {
  flex.SetMode(FlexLayoutMode::horizontal);
  flex.resizeContainer = false;
  flex.fitInContainer = true;
  node.Sized(160, 200);
  // Three cells need 320 and have 160, so cells and gaps are both halved: the third starts at 2 *
  // (50 + 5) = 110.
  EXPECT_EQ(LaidOut(3)[2], Vec2(110, 0));
  EXPECT_EQ(node.Child(0).Size(), Vec2(50, 25));
}

TEST_F(FlexLayoutGroupTest, RebuildsOnlyAfterAChange) {
  LaidOut(3);
  int rebuilds = 0;
  // Connected after the first layout, so only later rebuilds are counted.
  flex.Rebuilt.Connect([&] { ++rebuilds; });
  Step(2);
  EXPECT_EQ(rebuilds, 0);
  // A hidden child gives up its place, and the next one moves into it.
  node.Child(0).SetActive(false);
  Step(2);
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(node.Child(1).AnchoredPosition(), Vec2(0, 0));
  node.Sized(900, 900);
  Step(2);
  EXPECT_EQ(rebuilds, 2);
}

}  // namespace
}  // namespace zv
