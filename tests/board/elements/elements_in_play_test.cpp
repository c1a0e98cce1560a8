#include "board/elements/padlock/pad_locker.h"
#include "board/elements/passage/passage_model.h"
#include "support/board_test.h"

namespace zv {

namespace {

using ElementsInPlayTest = BoardTest;

TEST_F(ElementsInPlayTest, APadlockOpensOnItsSecondKeyAndAnUndoDoesNotLockItAgain) {
  BoxData locked = Pen("GGGG");
  locked.boxElementKinds = {BoxHolderType::PadLockHolder};
  locked.durability = 2;
  Play(Farm({With(Pen("YYRRBB"), ItemElementKind::KeyHolder, {2, 4}), locked}));
  const PadLocker& padlock = *Box(1).GetElement<PadLocker>();

  Move(0);
  Undo();
  RunFor(1);
  Move(0);
  EXPECT_EQ(padlock.Durability(), 1) << "a key counts once, however often it leaves";

  Tap(0);
  EXPECT_FALSE(Box(1).IsLocked());
  RunFor(0.5f);
  Undo();
  RunFor(2);
  EXPECT_EQ(Contents(0), "YYRR....");
  EXPECT_FALSE(Box(1).IsLocked());
  EXPECT_FALSE(padlock.GetNode().Find("padlock")->IsActiveInHierarchy());

  Restart();
  EXPECT_TRUE(Box(1).IsLocked());
}

TEST_F(ElementsInPlayTest, NeighbouringPassagesShareATunnelThatACompletionCountsDown) {
  Play(Farm({Locked(Pen("GG"), BoxHolderType::Passage, 2), Locked(Barn("GG"), BoxHolderType::Passage, 2), Pen("RRRR"),
             Pen("RRRR")}));
  ASSERT_EQ(Board().PassageModels().size(), 1u);
  Move(2);
  RunFor(3);
  EXPECT_EQ(Board().PassageModels()[0]->Count(), 1);
  EXPECT_TRUE(Container(0).IsLocked() && Container(1).IsLocked());
}

}  // namespace

}  // namespace zv
