/*
 * Plays whole levels through moves, taps, undo, restart and the magnet, and checks how locks, ice
 * and towels react. Each test builds a farm, and the number given to a move or a box lookup is the
 * box's place in that list. Locks may open at once while their art takes time, so RunFor lets the
 * movement finish before later checks.
 */
#include "board/elements/countdown_lock.h"
#include "board/elements/frozen/frozen_unit.h"
#include "board/elements/padlock/pad_locker.h"
#include "board/elements/passage/passage_model.h"
#include "engine/rig/rig.h"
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
  // The last letters leave first: BB go with the key in slot 4, and RR follow with the key in slot
  // 2. Durability falls from 2 to 1 on the first move and stays there on the repeat.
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
  // Both boxes share one count, so a single completion takes it from 2 to 1 and not to 0.
  EXPECT_EQ(Board().PassageModels()[0]->Count(), 1);
  EXPECT_TRUE(Container(0).IsLocked() && Container(1).IsLocked());
}

TEST_F(ElementsInPlayTest, BlueCountsEveryLockDownAndRedOpensAllButTheIce) {
  using enum BoxHolderType;
  BoxData frozen = With(Pen("G"), ItemElementKind::Frozen, {0});
  frozen.itemSlots[0].frozenDurability = 3;
  BoxData curtain = Pen("G");
  curtain.boxElementKinds = {Curtain};
  curtain.unlockRequiredColors = {ItemColor::Red};
  Play(Farm({Locked(Pen("G"), Passage, 2), Locked(Pen("G"), Passage, 2), Locked(Pen("G"), Glass_Stall, 2),
             Locked(Pen("G"), Surprise_Crate, 2), curtain, frozen, Pen("RRBB", 4), Pen("BB", 4), Pen("YYRR", 4)}));
  const FrozenUnit& ice = *Box(5).GetReservation(0)->GetElement<FrozenUnit>();
  const auto remaining = [](int box) { return Box(box).GetNode().Get<CountdownLock>()->Remaining(); };

  // The blue pair joins the two in box 7 and completes it. The ice goes from 3 to 2 and the
  // countdown locks from 2 to 1, while the curtain ignores Blue.
  Move(6);
  RunFor(2);
  ASSERT_TRUE(Box(7).IsComplete());
  EXPECT_EQ((std::vector{ice.Durability(), remaining(0), remaining(1), remaining(2), remaining(3)}),
            (std::vector{2, 1, 1, 1, 1}));
  for (int box = 0; box < 5; ++box) EXPECT_TRUE(Box(box).IsLocked()) << box;

  // The red pair joins the one left in box 6. The countdown locks run out, the curtain gets its
  // Red, and the ice still has 1 to go.
  Move(8);
  RunFor(2);
  for (int box = 0; box < 5; ++box) EXPECT_FALSE(Box(box).IsLocked()) << box;
  EXPECT_TRUE(ice.IsActive());
}

TEST_F(ElementsInPlayTest, TowelsComeOffInAFullBoxOrByTheMagnetAndTickLocksEitherWay) {
  const auto underBlueTowels = [](std::string_view items) {
    BoxData box = With(Pen(items), ItemElementKind::Covered, {0, 1, 2, 3});
    for (ItemSlotData& slot : box.itemSlots) slot.coverColor = ItemColor::Blue;
    return box;
  };
  const auto expectAllOff = [this] {
    RunFor(4);
    for (const ItemRef& item : Board().ActiveItems()) EXPECT_FALSE(item->IsCovered());
    for (const Rig* rig : Board().LevelRoot().GetAllInChildren<Rig>()) EXPECT_NE(rig->GetNode().Name(), "towel");
    // Without its towels box 1 holds mixed animals, so it must not count as complete, though the
    // peel still ticks the lock on box 2.
    EXPECT_FALSE(Box(1).IsComplete());
    EXPECT_EQ(Box(2).GetNode().Get<CountdownLock>()->Remaining(), 1);
  };
  Play(Farm({underBlueTowels("RRGG"), underBlueTowels("RGYY"), Locked(Pen("C"), BoxHolderType::Glass_Stall, 2)}));
  Move(0);
  expectAllOff();
  EXPECT_EQ(Box(1).ItemCount(), 8);

  Restart();
  Magnet();
  expectAllOff();
}

}  // namespace

}  // namespace zv
