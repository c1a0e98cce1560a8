#include "author/careful_player.h"

#include <gmock/gmock.h>

#include "author/board_model.h"
#include "engine/base/random.h"

namespace zv::author {
namespace {

TEST(CarefulPlayer, TapsWhereItSeesAUseAndKeepsTheRoadFromFilling) {
  constexpr TapView kFinishes{.box = 1, .load = 2, .housed = 2, .completes = true};
  constexpr TapView kHouses{.box = 2, .load = 2, .housed = 2};
  constexpr TapView kHousesSome{.box = 3, .load = 4, .housed = 2};
  constexpr TapView kWaits{.box = 4, .load = 2};
  constexpr TapView kFillsTheRoad{.box = 5, .load = 6, .housed = 2};
  struct Case {
    std::vector<TapView> taps;
    int roadRoom;
    int chosenBox;
  };
  const std::vector<Case> cases{
      {{kWaits, kHouses, kFinishes, kHousesSome}, 10, 1},
      {{kWaits, kHousesSome, kHouses}, 10, 2},
      {{kWaits, kHousesSome}, 10, 3},
      // Two animals that would wait on a road with two free places would fill it.
      {{kWaits, kHousesSome}, 2, -1},
      {{kFillsTheRoad, kWaits}, 4, 4},
      {{kFillsTheRoad}, 4, 5},
      {{}, 4, -1},
  };
  Random dice(1);
  for (const auto& [taps, roadRoom, chosenBox] : cases) {
    for (int game = 0; game < 10; ++game) {
      CarefulMemory memory;
      const int choice = ChooseCarefully(taps, roadRoom, 1, memory, dice);
      if (chosenBox >= 0) {
        ASSERT_GE(choice, 0);
        EXPECT_EQ(taps[choice].box, chosenBox);
      } else if (!taps.empty()) {
        // No tap is better than another, so the dice choose.
        EXPECT_THAT(choice, testing::AllOf(testing::Ge(0), testing::Lt(std::ssize(taps))));
      } else {
        EXPECT_EQ(choice, -1);
      }
    }
  }
  // Sending back what the last tap brought is as good as nothing, and so is a tap that was seen to change nothing.
  const TapView brought{.box = 6, .load = 2, .housed = 2, .destination = 7};
  const TapView sendsBack{.box = 7, .load = 2, .housed = 2, .destination = 6};
  CarefulMemory memory{.previous = brought};
  EXPECT_EQ(ChooseCarefully(std::vector{sendsBack, kWaits}, 10, 1, memory, dice), 1);
  memory = {.previous = kWaits};
  EXPECT_EQ(ChooseCarefully(std::vector{sendsBack, kWaits}, 10, 1, memory, dice), 0);
  EXPECT_EQ(ChooseCarefully(std::vector{sendsBack, kWaits}, 10, 1, memory, dice), 1);
}

TEST(CarefulPlayer, SeesOnTheModelWhereTheAnimalsOfATapWouldGo) {
  // Its pens are, from the back to the gate: GGGGYYYY, YYYY, BBBBGGGG and BBBB.
  const BoardModel board(LevelSource::OfPackagedLevel(2).level);
  const auto viewOf = [&](int box) {
    const TapView view = board.Look(box);
    return std::tuple(view.load, view.housed, view.completes, view.onlyMoves, view.destination);
  };
  // The yellow four finish box 1.
  EXPECT_EQ(viewOf(0), std::tuple(4, 4, true, false, 1));
  // Nothing takes the greens.
  EXPECT_EQ(viewOf(2), std::tuple(4, 0, false, false, -1));
  // The blues leave an empty pen, and come back to it.
  EXPECT_EQ(viewOf(3), std::tuple(4, 4, false, true, 3));
}

}  // namespace
}  // namespace zv::author
