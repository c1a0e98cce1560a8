/*
 * Checks which touches get through to the board, judged by the items that reach the path or stay
 * in their boxes. An accepted tap here sends the last four items of a box, which share a colour.
 */
#include "play/input/input_manager.h"

#include "core/scene/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "play/input/block_ui.h"
#include "support/board_test.h"

namespace zv {
namespace {

class InputManagerTest : public BoardTest {
 protected:
  void SetUp() override { Play(Farm({Pen("RRRRBBBB"), Pen("RRRRGGGG")})); }
};

TEST_F(InputManagerTest, UiKeepsTouchesFromTheBoardUnlessItIsMarkedOrTheBackdrop) {
  Node& sheet = Node::Create("sheet");
  auto& canvas = sheet.Add<Canvas>(SortingLayers::kUi);
  sheet.AddChild("cover").Stretch().Add<Image>().SetRaycastTarget(true);
  Tap(0);
  EXPECT_EQ(Path().OccupiedCount(), 0);

  canvas.SetSortingLayer(SortingLayers::kBgGameplay);
  Tap(0);
  EXPECT_EQ(Path().OccupiedCount(), 4);

  canvas.SetSortingLayer(SortingLayers::kUi);
  sheet.Add<BlockUI>();
  Tap(1);
  EXPECT_EQ(Path().OccupiedCount(), 8);
}

TEST_F(InputManagerTest, ATouchOutsideAFocusOnlyCancelsIt) {
  int cancels = 0;
  // The filter admits box 0 alone. The tap on box 1 ends the focus and calls the handler once, but
  // releases nothing.
  InputManager::BeginFocus([](ITouchTarget& target) { return &target == &Box(0); }, [&] { ++cancels; });
  Tap(0);
  EXPECT_TRUE(InputManager::IsFocusActive());
  Tap(1);
  EXPECT_FALSE(InputManager::IsFocusActive());
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(Contents(0) + Contents(1), "RRRR....RRRRGGGG");
}

}  // namespace
}  // namespace zv
