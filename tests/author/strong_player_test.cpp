#include "author/strong_player.h"

#include <gmock/gmock.h>

#include "author/board_model.h"
#include "author/model_players.h"
#include "engine/base/random.h"

namespace zv::author {
namespace {

VarUrizlevelData Board(const char* name) {
  return LevelSource::Load(std::filesystem::path(ZIZOVAZA_SOURCE_DIR) / "tests/author/boards" / name).level;
}

TEST(StrongPlayer, WinsAtLeastAsOftenAsThePlannerAndTheSameForTheSameDice) {
  constexpr int kGames = 20;
  for (const char* name : {"outplanned.json", "towel_jam.json", "homeless.json", "padlock.json"}) {
    const VarUrizlevelData level = Board(name);
    Random dice(5);
    std::vector<GameRecord> first;
    const Outcomes strong = PlayOnModel(level, Player::Strong, kGames, dice, &first);
    Random again(5);
    std::vector<GameRecord> second;
    PlayOnModel(level, Player::Strong, kGames, again, &second);
    const Outcomes planned = PlayOnModel(level, Player::Planning, kGames, dice);
    EXPECT_GE(strong.won, planned.won) << name;
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t game = 0; game < first.size(); ++game) {
      EXPECT_EQ(first[game].won, second[game].won) << name;
      EXPECT_EQ(first[game].taps, second[game].taps) << name;
    }
  }
}

TEST(StrongPlayer, ChoosesOnWhatItSeesAlone) {
  // Two boards that differ only under their shrouds look the same, and it taps the same on both.
  const BoardModel board(Board("shrouded.json"));
  Random guess(9);
  std::optional<BoardModel> other;
  for (int attempt = 0; attempt < 16 && !other; ++attempt) {
    BoardModel filling = board.AsSeen(guess);
    if (filling.Hash() != board.Hash()) other = filling;
  }
  ASSERT_TRUE(other);
  EXPECT_EQ(other->SeenHash(), board.SeenHash());
  StrongMemory memory(3);
  StrongMemory otherMemory(3);
  Random dice(1);
  Random otherDice(1);
  EXPECT_EQ(ChooseStrongly(board, memory, dice), ChooseStrongly(*other, otherMemory, otherDice));
}

/// Walks the plans that the fillings keep side by side, as they would be played: where two fillings look the same,
/// their plans go on with the same tap.
void ExpectPlayedAlike(const StrongMemory& memory, const char* name, int turn) {
  std::vector<BoardModel> boards;
  boards.reserve(memory.guesses.size());
  for (const StrongMemory::Guess& guess : memory.guesses) boards.push_back(guess.board);
  for (std::size_t step = 0;; ++step) {
    bool isMoving = false;
    for (std::size_t one = 0; one < boards.size(); ++one) {
      const std::vector<TimedTap>& win = memory.guesses[one].win;
      if (step >= win.size()) continue;
      for (std::size_t other = one + 1; other < boards.size(); ++other) {
        const std::vector<TimedTap>& otherWin = memory.guesses[other].win;
        if (step >= otherWin.size() || boards[one].SeenHash() != boards[other].SeenHash()) continue;
        EXPECT_EQ(win[step], otherWin[step]) << name << ", turn " << turn << ", step " << step;
      }
    }
    for (std::size_t one = 0; one < boards.size(); ++one) {
      const std::vector<TimedTap>& win = memory.guesses[one].win;
      if (step >= win.size()) continue;
      PlayTimedTap(boards[one], win[step]);
      isMoving = true;
    }
    if (!isMoving) break;
  }
}

TEST(StrongPlayer, PlaysAlikeTheFillingsThatItCannotTellApart) {
  // A plan that taps one way on one filling and another way on a filling that looks the same is no plan: the person
  // at the board cannot tell which of the two is there.
  for (const char* name : {"shrouded.json", "towel_jam.json", "padlock.json"}) {
    for (const std::uint64_t seed : {1, 2, 3}) {
      BoardModel board(Board(name));
      StrongMemory memory(seed);
      Random dice(seed);
      for (int turn = 0; turn < 60 && !board.IsWon() && !board.IsLost(); ++turn) {
        const TimedTap tap = ChooseStrongly(board, memory, dice);
        if (tap.box < 0) break;
        ExpectPlayedAlike(memory, name, turn);
        PlayTimedTap(board, tap);
        FollowStrongTap(memory, tap);
      }
    }
  }
}

TEST(StrongPlayer, FindsTheWinOnABoardWithNothingHidden) {
  // With nothing out of sight and the time to think, it never loses a board that can be won.
  const VarUrizlevelData level = Board("outplanned.json");
  ASSERT_EQ(BoardModel(level).SeenHash(), BoardModel(level).Hash());
  Random dice(2);
  EXPECT_EQ(PlayOnModel(level, Player::Strong, 10, dice).won, 1.0f);
}

}  // namespace
}  // namespace zv::author
