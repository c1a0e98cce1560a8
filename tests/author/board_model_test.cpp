/*
 * Plays random games on boards from the test folder to check that the model's running hash matches
 * one computed afresh, and that guessing hidden animals leaves the visible board alone. Both tests
 * use fixed seeds, so the random choices start from the same point in each run.
 */
#include "author/board_model.h"

#include <set>

#include <gmock/gmock.h>

#include "board/authoring/level_source.h"
#include "engine/base/random.h"

namespace zv::author {
namespace {

VarUrizlevelData Board(const char* name) {
  return LevelSource::Load(std::filesystem::path(ZIZOVAZA_SOURCE_DIR) / "tests/author/boards" / name).level;
}

TEST(BoardModel, KeepsItsHashUpToDateThroughEveryTapAndGuess) {
  // Between them the boards have shrouds, towels, ropes, carts, ice, padlocks and curtains.
  for (const char* name : {"outplanned.json", "towel_jam.json", "homeless.json", "padlock.json", "shrouded.json"}) {
    const BoardModel start(Board(name));
    ASSERT_EQ(start.Hash(), start.FullHash()) << name;
    Random dice(7);
    for (int game = 0; game < 20; ++game) {
      // Even games start from the board as authored, odd ones from a guess at its hidden part. The
      // flag is true for games 1, 5, 9 and false for 3, 7, 11.
      BoardModel board = game % 2 == 0 ? start : start.AsDeduced(dice, game % 4 == 1);
      ASSERT_EQ(board.Hash(), board.FullHash()) << name;
      for (int tap = 0; tap < 60 && !board.IsWon() && !board.IsLost(); ++tap) {
        std::vector<int> boxes;
        for (int box = 0; box < board.BoxCount(); ++box) {
          if (board.CanTap(box)) boxes.push_back(box);
        }
        if (boxes.empty()) break;
        const std::uint64_t before = board.Hash();
        // Taken before the tap, so the copy must still have the old hash after the original board
        // has moved on.
        const BoardModel copy = board;
        board.Tap(boxes[dice.Range(0, static_cast<int>(boxes.size()))], dice);
        ASSERT_EQ(board.Hash(), board.FullHash()) << name << " game " << game << " tap " << tap;
        // A look does not change the board it looks at.
        (void)copy.Look(boxes.front());
        ASSERT_EQ(copy.Hash(), before) << name;
      }
    }
  }
}

TEST(BoardModel, FillsInOnlyWhatIsOutOfSight) {
  for (const char* name : {"homeless.json", "towel_jam.json", "shrouded.json"}) {
    const BoardModel board(Board(name));
    Random dice(3);
    std::set<std::uint64_t> fillings;
    for (int guess = 0; guess < 16; ++guess) {
      const BoardModel filling = board.AsDeduced(dice, guess % 2 == 0);
      EXPECT_EQ(filling.SeenHash(), board.SeenHash()) << name;
      EXPECT_EQ(filling.Unseen(), board.Unseen()) << name;
      fillings.insert(filling.Hash());
    }
    // A guess that returned the same board each time would pass the checks above, so at least two
    // of the 16 must differ.
    EXPECT_GT(fillings.size(), 1U) << name;
  }
}

}  // namespace
}  // namespace zv::author
