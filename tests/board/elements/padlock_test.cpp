/*
 * Follows a key from its item to the padlock it opens. TriggerUnlockBroadcast settles the lock at
 * once: padlocks of the key's colour lose one durability, and at zero the box is unlocked. The
 * picture lags behind, as the padlock stays in view until the key arrives, so the tests check the
 * state first and the art after RunFor. They also cut flights short, since an item can be reused
 * or destroyed with its key in the air.
 */
#include "board/elements/element_test.h"
#include "board/elements/key/key_holder_unit.h"
#include "board/elements/lock_art.h"
#include "board/elements/padlock/pad_locker.h"
#include "board/elements/padlock/pad_locker_model.h"

namespace zv {

namespace {

using enum ItemColor;

class PadlockTest : public ElementTest {
 protected:
  KeyHolderUnit& MakeKey(ItemColor color) {
    auto& key = Place(MakeBox(".. .."), 0, Green).GetOrAddElement<KeyHolderUnit>();
    key.Apply(color, None);
    // Moves the item away, so that its key has a distance to fly.
    key.GetNode().SetLocalPosition(Vec2(20, 0));
    return key;
  }
  PadLocker& MakePadlock(int durability) { return MakeBoxWith<PadLocker>(".. ..", Red, durability, None); }
};

TEST_F(PadlockTest, OpensOnTheSecondKeyWhichFliesToIt) {
  PadLocker& padlock = MakePadlock(2);
  MakeKey(Blue).TriggerUnlockBroadcast();
  KeyHolderUnit& first = MakeKey(Red);
  first.TriggerUnlockBroadcast();
  // The same key sent twice counts once, and the Blue one before it not at all: durability goes
  // from 2 to 1.
  first.TriggerUnlockBroadcast();
  EXPECT_EQ(padlock.Durability(), 1);
  EXPECT_TRUE(padlock.Box().IsLocked());
  EXPECT_FALSE(Shows(first, "key"));

  KeyHolderUnit& second = MakeKey(Red);
  const Node& key = *second.GetNode().Find("key");
  second.TriggerUnlockBroadcast();
  EXPECT_FALSE(padlock.Box().IsLocked());

  // After 1.25 seconds the key has reached the lock and both are still in view; a second later
  // both are gone.
  RunFor(1.25f);
  EXPECT_TRUE(key.IsActiveInHierarchy());
  EXPECT_LT(glm::distance(key.Position(), padlock.Model()->LockTransform().Position()), 1);
  EXPECT_TRUE(Shows(padlock, "padlock"));
  RunFor(1);
  EXPECT_FALSE(key.IsActiveInHierarchy());
  EXPECT_FALSE(Shows(padlock, "padlock"));
  EXPECT_EQ(TimesPlayed("lock_and_key_complete"), 1);
}

TEST_F(PadlockTest, OneKeyOpensAllOfItsColourAndOnlyTheFirstWaitsForIt) {
  PadLocker& first = MakePadlock(1);
  PadLocker& second = MakePadlock(1);
  MakeKey(Red).TriggerUnlockBroadcast();
  EXPECT_FALSE(first.IsActive() || second.IsActive());
  // Both locks are open already. The first keeps its picture for the key on its way, while the
  // second, which no key flies to, has dropped its own.
  RunFor(1);
  EXPECT_TRUE(Shows(first, "padlock"));
  EXPECT_FALSE(Shows(second, "padlock"));
}

TEST_F(PadlockTest, AFlightEndsWithItsItemAndThePadlockStillGoes) {
  MakePadlock(1);
  KeyHolderUnit& pooled = MakeKey(Red);
  pooled.TriggerUnlockBroadcast();
  RunFor(0.5f);
  // Switching the node off ends the flight, as when an item returns to its pool. The key must be
  // back on its holder when the item is set up again.
  pooled.GetNode().SetActive(false).SetActive(true);
  pooled.Item().Initialize(Green);
  pooled.Apply(Red, None);
  EXPECT_TRUE(Shows(pooled, "key"));

  const PadLocker& padlock = MakePadlock(1);
  const Ref<Node> key(pooled.GetNode().Find("key"));
  pooled.TriggerUnlockBroadcast();
  RunFor(0.5f);
  // The key goes with its item in mid-flight. The padlock must not wait for a landing that never
  // comes, or its picture would stay on an open box.
  pooled.GetNode().Destroy();
  EXPECT_FALSE(key);
  RunFor(2);
  EXPECT_FALSE(Shows(padlock, "padlock"));
}

TEST_F(PadlockTest, TheHandTriedFlightOpensNothingAndAKeylessBoardSaysSo) {
  KeyHolderUnit& lonely = MakeKey(Red);
  lonely.TestUnlockFlight();
  EXPECT_EQ(log.Count("[KeyHolderUnit] No active PadLocker found in scene."), 1);

  PadLocker& padlock = MakePadlock(2);
  KeyHolderUnit& key = MakeKey(Blue);
  key.Consume();
  key.TestUnlockFlight();
  EXPECT_FALSE(key.IsActive()) << "it left";
  // The flight and the opening play in full, even for a Blue key and a Red padlock, but durability
  // stays at 2 and the box stays locked.
  RunFor(2.5f);
  EXPECT_FALSE(Shows(padlock, "padlock")) << "it played its opening";
  EXPECT_EQ(padlock.Durability(), 2);
  EXPECT_TRUE(padlock.IsActive() && padlock.Box().IsLocked());

  padlock.Model()->TestUnlock();
  EXPECT_TRUE(Shows(padlock, "padlock"));
  RunFor(2);
  EXPECT_FALSE(Shows(padlock, "padlock"));
}

TEST(LockArtTest, AColourWithoutArtBorrowsByItsNumber) {
  // The map sorts its keys by enum value, so the order written here has no effect on the pick.
  // Cyan has its own entry, Pink borrows Green's 2, and an empty map gives the default value, 0
  // for an int.
  const std::map<ItemColor, int> art{{Cyan, 3}, {Blue, 1}, {Green, 2}};
  EXPECT_EQ(ElementSpriteFallback::Pick(art, Cyan), 3);
  EXPECT_EQ(ElementSpriteFallback::Pick(art, Pink), 2);
  EXPECT_EQ(ElementSpriteFallback::Pick(std::map<ItemColor, int>{}, Pink), 0);
}

}  // namespace

}  // namespace zv
