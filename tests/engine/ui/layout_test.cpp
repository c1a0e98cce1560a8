/*
 * Lets layouts settle for one step and compares sizes and centres with sums done by hand.
 * Positions are relative to the centre of the parent, with y pointing up.
 */
#include "engine/ui/grid_layout.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/stack_layout.h"
#include "support/ui_test.h"

namespace zv {
namespace {

using LayoutTest = UiTest;

Vec2 PlaceOf(const Node& node) { return node.LocalPosition(); }

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndSkipWhatTakesNoPart) {
  Node& column = canvas.AddChild("column").Sized(400, 0);
  auto& stack = column.Add<StackLayout>(Axis::Vertical, 10);
  stack.fitToContent = true;
  stack.padding = {.top = 20, .bottom = 20};
  column.AddChild("background").Stretch().Add<IgnoreLayout>();
  column.AddChild("hidden").Sized(50, 50).SetActive(false);
  const Node& title = column.AddChild("title").Sized(100, 40);
  Node& tiles = column.AddChild("tiles").Sized(320, 0);
  auto& grid = tiles.Add<GridLayout>(Vec2(100), Vec2(10));
  grid.fitToContent = grid.alignLastRow = true;
  for (int tile = 0; tile < 4; ++tile) tiles.AddChild("tile");

  Step();
  // Three tiles and two gaps fill 320, so four tiles need two rows, 210 high. The column is then
  // 20 + 40 + 10 + 210 + 20 = 300 high; the hidden child and the background add nothing.
  EXPECT_EQ(column.Size(), Vec2(400, 300));
  // The top edge is at 150. Less 20 of padding and half the title's 40, that gives 110.
  EXPECT_EQ(PlaceOf(title), Vec2(0, 110));
  EXPECT_EQ(PlaceOf(tiles), Vec2(0, -25));
  EXPECT_EQ(PlaceOf(tiles.Child(0)), Vec2(-110, 55));
  // Alone in the last row, the fourth tile is centred at 0 rather than put under the first column
  // at -110.
  EXPECT_EQ(PlaceOf(tiles.Child(3)), Vec2(0, -55));
}

TEST_F(LayoutTest, TheSafeAreaKeepsClearOfANotch) {
  Node& safe = canvas.AddChild("safe");
  safe.Add<SafeArea>();
  Camera::Main().SetSafeInsets(0, 50, 0, 0);
  Step();
  // The inset is measured in screen pixels, and the bottom edge, which has none, stays at 0.
  EXPECT_NEAR(Camera::Main().WorldToScreen(safe.WorldRect().max).y, Camera::Main().ScreenSize().y - 50, 0.1f);
  EXPECT_NEAR(Camera::Main().WorldToScreen(safe.WorldRect().min).y, 0, 0.1f);
}

}  // namespace
}  // namespace zv
