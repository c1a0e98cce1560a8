#include "author/planning_player.h"

#include <set>

#include <gmock/gmock.h>

#include "author/board_model.h"
#include "author/model_players.h"
#include "engine/base/random.h"

namespace zv::author {
namespace {

VarUrizlevelData Board(const char* name) {
  return LevelSource::Load(std::filesystem::path(ZIZOVAZA_SOURCE_DIR) / "tests/author/boards" / name).level;
}

/// An extreme board on which the tap that looks best now often jams the road two taps later.
VarUrizlevelData Outplanned() { return Board("outplanned.json"); }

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

TEST(PlanningPlayer, DoesNotTidyItsWayIntoABoardWhereNoTapLeadsOn) {
  // On each of these a tidy-looking board two taps on can be a trap: a towelled group too long for the road with no
  // pen free for it, animals on the road that no pen waits for, a padlock whose key is buried under a long group. The
  // planner that judged them by their tidiness alone lost every game.
  const struct {
    const char* board;
    float atLeast;
  } cases[] = {{"towel_jam.json", 0.9f}, {"homeless.json", 0.1f}, {"padlock.json", 0.1f}};
  for (const auto& [board, atLeast] : cases) {
    Random dice(3);
    EXPECT_GE(PlayOnModel(Board(board), Player::Planning, 20, dice).won, atLeast) << board;
  }
}

TEST(PlanningPlayer, PlansOnlyOnWhatItCanSee) {
  Random guess(4);
  const BoardModel plain(Outplanned());
  EXPECT_EQ(plain.AsSeen(guess).Hash(), plain.Hash());
  // Shrouded animals are a guess, the same animals dealt anew.
  const BoardModel shrouded(Board("shrouded.json"));
  std::set<std::uint64_t> guesses;
  for (int time = 0; time < 8; ++time) guesses.insert(shrouded.AsSeen(guess).Hash());
  EXPECT_GT(guesses.size(), 1U);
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
