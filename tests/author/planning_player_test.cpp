#include "author/planning_player.h"

#include <gmock/gmock.h>

#include "author/board_model.h"
#include "author/model_players.h"
#include "engine/base/random.h"

namespace zv::author {
namespace {

/// An extreme board on which the tap that looks best now often jams the road two taps later.
VarUrizlevelData Outplanned() {
  return LevelSource::Load(std::filesystem::path(ZIZOVAZA_SOURCE_DIR) / "tests/author/boards/outplanned.json").level;
}

TEST(PlanningPlayer, SeesPastTheTapThatLooksBestAndWinsWhereTheCarefulPlayerJams) {
  constexpr int kGames = 40;
  const VarUrizlevelData level = Outplanned();
  Random dice(1);
  const Outcomes planned = PlayOnModel(level, Player::Planning, kGames, dice);
  const Outcomes careful = PlayOnModel(level, Player::Careful, kGames, dice);
  EXPECT_GE(planned.won, 0.9f);
  EXPECT_LT(careful.won, 0.6f);
  EXPECT_LT(planned.stranded, 0.05f);
}

TEST(PlanningPlayer, TapsIntoALossOnlyWhenEveryOtherTapGoesRoundInCircles) {
  // With the road cut short, many taps lose at once. The planner takes one only when each other tap brings back a board
  // that it has had as often as its patience allows.
  VarUrizlevelData level = Outplanned();
  level.pathCapacity = 4;
  Random dice(2);
  int losses = 0;
  for (int game = 0; game < 10; ++game) {
    BoardModel board(level);
    PlanningMemory memory;
    for (int taps = 0; taps < kTapLimit && !board.IsWon() && !board.IsLost(); ++taps) {
      const int chosen = ChooseByPlanning(board, memory, dice);
      if (chosen < 0) break;
      const auto after = [&](int box) {
        BoardModel next = board;
        Random guess(board.Hash() + static_cast<std::uint64_t>(box));
        next.Tap(box, guess);
        return next;
      };
      bool hadAWayOut = false;
      for (int box = 0; box < board.BoxCount(); ++box) {
        const BoardModel next = board.CanTap(box) ? after(box) : board;
        hadAWayOut =
            hadAWayOut || (board.CanTap(box) && !next.IsLost() && memory.seen[next.Hash()] < kPlanningPatience);
      }
      board = after(chosen);
      EXPECT_TRUE(!hadAWayOut || !board.IsLost()) << "tap " << taps;
    }
    losses += board.IsLost() ? 1 : 0;
  }
  // That road is too short to win on, and the planner does not circle for ever.
  EXPECT_GT(losses, 0);
}

TEST(PlanningPlayer, EarlyTrapsAreFoundOnlyWhereEveryTapLoses) {
  VarUrizlevelData level = Outplanned();
  EXPECT_FALSE(HasEarlyDeadEnd(level));
  // Ice that never thaws leaves no tap at all.
  for (BoxEntry& box : level.boxes) {
    for (ItemSlotData& slot : box->itemSlots) slot.frozenDurability = 99;
  }
  EXPECT_TRUE(HasEarlyDeadEnd(level));
}

}  // namespace
}  // namespace zv::author
