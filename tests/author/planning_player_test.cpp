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

TEST(PlanningPlayer, TapsAwayFromALossWhileOneIsOpen) {
  // With the road cut short, many taps lose at once; the planner takes none of them while another tap is left.
  VarUrizlevelData level = Outplanned();
  level.pathCapacity = 4;
  Random dice(2);
  for (int game = 0; game < 10; ++game) {
    BoardModel board(level);
    PlanningMemory memory;
    for (int taps = 0; taps < kTapLimit && !board.IsWon() && !board.IsLost(); ++taps) {
      bool canSurvive = false;
      for (int box = 0; box < board.BoxCount(); ++box) {
        if (!board.CanTap(box)) continue;
        BoardModel next = board;
        Random guess(board.Hash() + static_cast<std::uint64_t>(box));
        next.Tap(box, guess);
        canSurvive = canSurvive || !next.IsLost();
      }
      const int box = ChooseByPlanning(board, memory, dice);
      if (box < 0) break;
      Random guess(board.Hash() + static_cast<std::uint64_t>(box));
      BoardModel next = board;
      next.Tap(box, guess);
      EXPECT_TRUE(!canSurvive || !next.IsLost()) << "tap " << taps;
      board = next;
    }
  }
}

TEST(PlanningPlayer, EarlyTrapsAreFoundOnlyWhereEveryTapLoses) {
  VarUrizlevelData level = Outplanned();
  EXPECT_FALSE(HasEarlyDeadEnd(level));
  // Ice that never thaws leaves no tap at all.
  for (BoxData& box : level.boxes) {
    for (ItemSlotData& slot : box.itemSlots) slot.frozenDurability = 99;
  }
  EXPECT_TRUE(HasEarlyDeadEnd(level));
}

}  // namespace
}  // namespace zv::author
