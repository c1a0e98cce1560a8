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

TEST(StrongPlayer, FindsTheWinOnABoardWithNothingHidden) {
  // With nothing out of sight and the time to think, it never loses a board that can be won.
  const VarUrizlevelData level = Board("outplanned.json");
  ASSERT_EQ(BoardModel(level).SeenHash(), BoardModel(level).Hash());
  Random dice(2);
  EXPECT_EQ(PlayOnModel(level, Player::Strong, 10, dice).won, 1.0f);
}

}  // namespace
}  // namespace zv::author
