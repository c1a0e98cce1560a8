/*
 * Checks how the model of a long item dresses, hides, sorts and animates its two rigs, one on the
 * animal and one on the cart. The model gathers state from several callers, such as hiders by id,
 * followers and a running reaction, and each test looks at what remains once one of them is done.
 * The last test sends the item through the pool, where all of that has to be undone.
 */
#include "board/models/item_model.h"

#include "board/models/long_item_model.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "support/item_test.h"

namespace zv {
namespace {

class ItemModelTest : public ItemTest {
 protected:
  // The members below are built from this one, in the order they are declared, so it has to stay
  // first.
  Item& item = Spawn<LongItem>(ItemColor::Purple);
  ZizoVazaLongItemModel& model = dynamic_cast<ZizoVazaLongItemModel&>(*item.Model());
  Rig& animal = *model.Anim().Get<Rig>();
  Rig& cart = *model.BodyRear().GetInChildren<Rig>();
};

TEST_F(ItemModelTest, WearsItsColourAndKeepsItForOneWithoutASkin) {
  model.Init(ItemColor::None);
  EXPECT_EQ(log.Count("No ColorMap entry for None"), 1);
  // The skin belongs to Purple, the colour of the fixture's item; a colour without an entry is
  // logged and changes nothing.
  EXPECT_EQ(animal.Skin(), "horn sheep");
  EXPECT_EQ(cart.Skin(), "horn sheep");
}

TEST_F(ItemModelTest, StaysHiddenUntilEveryHiderLetsGo) {
  model.SetSkeletonsHidden(1, true);
  model.SetSkeletonsHidden(2, true);
  model.SetSkeletonsHidden(1, false);
  EXPECT_FALSE(animal.IsActiveAndEnabled() || cart.IsActiveAndEnabled());
  model.SetSkeletonsHidden(2, false);
  EXPECT_TRUE(animal.IsActiveAndEnabled() && cart.IsActiveAndEnabled());
}

TEST_F(ItemModelTest, CountsSortingFromItsDefaults) {
  const int order = animal.SortingOrder();
  model.SetSorting("Block", 2);
  model.SetSorting({}, 2);
  // Orders count from the default, so the second call gives + 2 again and not + 4. The empty layer
  // name keeps "Block".
  EXPECT_EQ(animal.SortingOrder(), order + 2);
  EXPECT_EQ(animal.SortingLayerName(), "Block");
  model.ResetDefaultSortingLayer();
  EXPECT_EQ(animal.SortingOrder(), order);
  EXPECT_EQ(animal.SortingLayerName(), "Default");
}

TEST_F(ItemModelTest, AFollowerJoinsTheClipAndThePause) {
  Rig& towel = level.AddChild("towel").Add<Rig>("towel");
  model.PlayRun();
  model.PauseAnimation();
  model.RegisterFollower(&towel);
  Step(5);
  EXPECT_EQ(towel.CurrentClip(), "run");
  // The towel joined after the pause and must hold still with the model.
  EXPECT_EQ(towel.ClipTime(), 0);

  model.ResumeAnimation();
  Step(5);
  // Asking for the clip that already plays does not start it over, or the time would be back at 0.
  model.PlayRun();
  EXPECT_GT(towel.ClipTime(), 0);
}

TEST_F(ItemModelTest, ANewReactionReplacesTheOldAndLeavesNoTrace) {
  std::string ended;
  model.PlayReaction(nullptr, [&] { ended += "none "; });
  model.PlayReaction(config.car.tapAnim, [&] { ended += "tap "; });
  // Stops in the middle of the tap, while the scale is off, so that the next reaction has
  // something to undo.
  Step(3);
  EXPECT_GT(model.Anim().LocalScale().x, 1);
  model.PlayReaction(config.car.brakeAnim, [&] { ended += "brake"; });
  RunFor(1);
  // Without an animation the callback runs at once; that of the replaced tap never runs.
  EXPECT_EQ(ended, "none brake");
  EXPECT_EQ(model.Anim().LocalScale(), Vec3(1));
}

TEST_F(ItemModelTest, ComesOutOfThePoolAsNew) {
  model.PlayRevealPulse();
  model.PlayReaction(config.car.tapAnim);
  model.PlayWaterRun();
  // Still turning when the item is despawned, so the pool has to end the tween as well as reset
  // the angle.
  tween::Rotate(model.GetNode(), 0, 1).From(-45);
  Step(3);
  model.PauseAnimation();
  model.SetSkeletonsHidden(1, true);
  PoolService::Despawn(ZizoVazaPoolKey::LongItem, item.GetNode());

  // The pool must hand back the same object; with another one the checks below would prove
  // nothing.
  ASSERT_EQ(&Spawn<LongItem>(), &item);
  EXPECT_EQ(model.GetNode().LocalScale(), Vec3(1));
  EXPECT_EQ(model.Anim().LocalScale(), Vec3(1));
  EXPECT_EQ(model.GetNode().GetAllInChildren<Rig>(), (std::vector{&animal, &cart}));
  EXPECT_EQ(model.GetNode().LocalRotation(), 0);
  EXPECT_EQ(animal.TimeScale(), 1);
}

}  // namespace
}  // namespace zv
