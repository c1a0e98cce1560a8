/*
 * Puts elements such as ice, towels, screws, mysteries and glass on items in small pens, and
 * checks both the rules of play and the picture. The two often part in time: the state changes at
 * once, while the art catches up over the next frames, so many tests assert, run the clock a
 * little and assert again. A completion can be sent as a bare message, without filling a box.
 * Several tests use a model a second time to show that nothing of its earlier use sticks.
 */
#include "board/builder/pool_key.h"
#include "board/elements/connected/connected_unit_model.h"
#include "board/elements/count_locker/count_locker.h"
#include "board/elements/covered/covered_unit_model.h"
#include "board/elements/element_test.h"
#include "board/elements/expandable/expandable_unit.h"
#include "board/elements/frozen/frozen_unit_model.h"
#include "board/elements/glass/glass_unit.h"
#include "board/elements/item_element_model.h"
#include "board/elements/key/key_flight_fx.h"
#include "board/elements/key/key_holder_unit.h"
#include "board/elements/key/key_holder_unit_model.h"
#include "board/elements/mystery/mystery_unit.h"
#include "board/elements/screw/barrier_model.h"
#include "board/elements/screw/screw_unit.h"
#include "board/models/item_model.h"
#include "board/models/long_item_model.h"
#include "core/pool/pool_service.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"

namespace zv {

namespace {

using enum ItemColor;
using Keys = ZizoVazaPoolKey::ElementModel;

class ItemElementsTest : public ElementTest {
 protected:
  static Item& Cover(Item& item, ItemColor color) {
    item.GetOrAddElement<CoveredUnit>().Apply(color);
    return item;
  }
  static Item& Wrap(Item& item) {
    // Hiding the other models is a separate step after Apply. Tests that combine a mystery with
    // other elements wrap last, so that those models are there to be hidden.
    item.GetOrAddElement<MysteryUnit>().Apply(false);
    item.GetElement<MysteryUnit>()->HideOtherElementModels();
    return item;
  }
  static Rig& Animal(const Item& item) { return *item.Model()->Anim().Get<Rig>(); }
  static bool ShowsAnimal(const Item& item) { return item.Model()->Anim().IsActiveInHierarchy(); }
};

TEST_F(ItemElementsTest, IceHoldsItsItemUntilItThaws) {
  Box& box = MakeBox(".. ..");
  Item& item = Place(box, 0, Red);
  Freeze(item, 2);
  // Any colour counts against the ice: Blue takes it from 2 to 1 on a Red item. While 1 is left,
  // the frozen item can neither leave nor let a matching Red in.
  Complete(Blue);
  EXPECT_EQ(box.CountReleasable(), 0);
  EXPECT_FALSE(box.CanAccept(Red, false));
  EXPECT_TRUE(item.IsCoverPeelBlocked());

  Complete(Blue);
  EXPECT_EQ(box.CountReleasable(), 1);
  EXPECT_TRUE(box.CanAccept(Red, false));
  // The box is free to play as soon as the count reaches 0, but the animal stays paused until the
  // thaw has played out.
  EXPECT_EQ(Animal(item).TimeScale(), 0);
  RunFor(1.1f);
  EXPECT_EQ(Animal(item).TimeScale(), 1);
  EXPECT_FALSE(Shows(item, "ice") || Shows(item, "count"));
}

TEST_F(ItemElementsTest, IceAppliedDuringAThawEndsTheThawFirstAndSpreadsItsShardsAgain) {
  Item& item = Place(MakeBox(".. ..", GateDirection::Top), 0, Red);
  Freeze(item, 1);
  const auto& ice = *item.GetNode().GetInChildren<FrozenUnitModel>(true);
  const auto spread = [&ice] { return ice.GetNode().Find("hit_shards")->Get<ParticleSystem>()->settings.spread; };
  EXPECT_EQ(spread(), 0) << "a pen that faces up sends its shards straight";
  // Reading the count also empties the record of played sounds, so the check below starts from
  // zero.
  TimesPlayed("frozen_complete");
  Complete(Blue);
  // The first thaw is still running here. It has to be finished on the spot, sound included, or
  // its delayed end would hide the new ice about a second later.
  Freeze(item, 2);
  EXPECT_EQ(TimesPlayed("frozen_complete"), 1);
  EXPECT_TRUE(Shows(item, "ice"));
  EXPECT_EQ(Animal(item).TimeScale(), 0);
  RunFor(1.1f);
  EXPECT_TRUE(Shows(item, "ice")) << "the old thaw has nothing left to hide";

  auto& model = *item.GetNode().GetInChildren<FrozenUnitModel>(true);
  // The spread is set anew on each show, so the zero left by the pen that faces up must not stay
  // on the model. With false as the second argument the count is hidden too.
  model.Show(2, false, Vec3(0));
  EXPECT_GT(spread(), 0);
  EXPECT_FALSE(Shows(item, "count"));
}

TEST_F(ItemElementsTest, ALongItemIsIcedWholeAndKeepsItsCountInTheMiddle) {
  // With two slots to a row, slots 3 and 1 lie in the same lane, one behind the other.
  Item& item = PlaceLong(MakeBox(".. .."), 3, 1, Red);
  const Node& node = item.GetNode();
  Freeze(item, 2);
  const Node& ice = *node.Find("ice");
  EXPECT_EQ(ice.Get<SpriteRenderer>()->GetSprite(), Art("Elements/ice_long"));
  EXPECT_LT(glm::distance(ice.Position(), node.Position()), 0.01f);
  EXPECT_LT(glm::distance(node.Find("count")->Position(), node.Position()), 0.01f);
}

TEST_F(ItemElementsTest, ATapShakesOnlyTheLeadingIceAndItsPartner) {
  Box& box = MakeBox(".. ..");
  FrozenUnit& behind = Freeze(Place(box, 0, Red), 2);
  FrozenUnit& partner = Freeze(Place(box, 2, Red), 2);
  FrozenUnit& peak = Freeze(Place(box, 3, Red), 2);
  // Slot 3 is the one that leads, and slot 2 shakes along as its partner. Slot 0 sits a row behind
  // and must stay still.
  peak.SetPartner(&partner);
  box.OnTouchDown({}, TouchContext{});
  EXPECT_TRUE(IsTweening(peak.GetNode()) && IsTweening(partner.GetNode()));
  EXPECT_FALSE(IsTweening(behind.GetNode()));
}

TEST_F(ItemElementsTest, AFullSetOfTowelsComesOffWithoutCompletingAndStillTicksLocks) {
  auto& locker = MakeBoxWith<CountLocker>(".. ..", 2);
  Box& box = MakeBox(".. .. .. ..");
  // Odd slots are Red and even ones Green, but under the towels all eight count as Blue. Rows
  // prints the odd slot of a pair first, hence RG once the towels are off.
  for (int slot = 0; slot < 8; ++slot) Cover(Place(box, slot, slot % 2 ? Red : Green), Blue);
  const Item& rearmost = *box.GetReservation(0);
  EXPECT_EQ(Rows(box), "BB BB BB BB");
  EXPECT_FALSE(ShowsAnimal(rearmost));

  // Eight equal towels fill the box, which peels them instead of completing. The items take their
  // real colours at once, while the towels are still to be thrown.
  box.InvokeCheckCompletion();
  EXPECT_EQ(Rows(box), "RG RG RG RG");
  EXPECT_EQ(TimesPlayed("towel_throw"), 1);
  const auto towelClip = [](const Item& item) { return item.GetNode().Find("towel")->Get<Rig>()->CurrentClip(); };
  const Item& atTheGate = *box.GetReservation(7);
  EXPECT_EQ(towelClip(atTheGate), "appear");
  EXPECT_EQ(towelClip(rearmost), "idle") << "each row further back leaves a tenth of a second later";
  // Slot 0 is three rows behind slot 7, so its towel waits 3 x 0.1 = 0.3 seconds. It is still idle
  // after 0.2 and has started after another 0.1.
  RunFor(0.2f);
  EXPECT_EQ(towelClip(rearmost), "idle");
  RunFor(0.1f);
  EXPECT_EQ(towelClip(rearmost), "appear");
  RunFor(3);
  EXPECT_FALSE(box.IsComplete());
  // The peel is reported once, in the colour of the towels and not of the animals, and takes the
  // other box's lock from 2 to 1.
  EXPECT_EQ(completions, std::vector{Blue});
  EXPECT_EQ(locker.Remaining(), 1);
  EXPECT_TRUE(ShowsAnimal(rearmost));
  EXPECT_FALSE(Shows(rearmost, "towel"));
}

TEST_F(ItemElementsTest, TheMagnetPeelsEveryTowelButCountsOnlyThoseThatFly) {
  Box& box = MakeBox(".. ..");
  Item& hidden = Wrap(Cover(Place(box, 0, Red), Blue));
  Item& other = Cover(Place(box, 1, Red), Green);
  Item& plain = Cover(Place(box, 2, Red), Blue);
  Cover(*MakeBox("r. r.").GetReservation(1), Blue);
  Node& worn = plain.GetNode().GetInChildren<CoveredUnitModel>(true)->GetNode();
  // An unusual pose, so that a towel put back at its default place could not pass for one put back
  // where it was.
  worn.SetLocalPosition({0.1f, 0.2f, -0.1f}).SetLocalRotation(15).SetLocalScale(0.8f);

  // The message itself is const; the answer comes back through the object that Result points to,
  // which is read after publishing.
  const BeginCoverMagnetFlightMessage begin{Blue};
  WorldMessenger::Pub(begin);
  EXPECT_EQ(begin.Result->SlotCount, 3);
  // Three blue towels come off, but only two have something to fly: the one under the mystery
  // wrapping is not in view. SlotCount is in slots, so it need not match the number of transforms.
  ASSERT_EQ(begin.Result->FlightTransforms.size(), 2u);
  EXPECT_FALSE(hidden.IsCovered() || plain.IsCovered());
  EXPECT_TRUE(other.IsCovered());

  const auto& flown = begin.Result->FlightTransforms;
  ASSERT_TRUE(std::ranges::any_of(flown, [&](const auto& transform) { return transform.Get() == &worn; }));
  Node& towel = worn;
  // Stands in for the magnet's flight, which takes the towel from its parent, moves it and shrinks
  // it to nothing. The end message has to undo all of that, or the next cover would show a towel
  // of no size.
  towel.SetParent(level, true).SetLocalScale(0).SetLocalPosition({5, 5, 0});
  WorldMessenger::Pub<EndCoverMagnetFlightMessage>();
  EXPECT_FALSE(towel.IsActiveSelf());
  EXPECT_EQ(towel.LocalPosition(), Vec3(0.1f, 0.2f, -0.1f)) << "back where it sat on its car";
  EXPECT_FLOAT_EQ(towel.LocalRotation(), 15);
  EXPECT_EQ(towel.LocalScale(), Vec3(0.8f));
  // The towel was peeled while hidden, so lifting the wrapping must not bring it back.
  hidden.RevealMystery();
  EXPECT_FALSE(Shows(hidden, "towel"));

  Cover(plain, Green);
  EXPECT_TRUE(Shows(plain, "towel"));
}

TEST_F(ItemElementsTest, AMysteryHidesEverythingButAKey) {
  Item& item = Place(MakeBox(".. .."), 0, Red);
  item.GetOrAddElement<KeyHolderUnit>().Apply(Red, None);
  Freeze(item, 2);
  Wrap(item);
  EXPECT_TRUE(item.IsMysteryHidden() && Shows(item, "key"));
  EXPECT_FALSE(ShowsAnimal(item) || Shows(item, "ice"));

  const Node& wrapping = *item.GetNode().Find(Keys::MysteryUnit);
  item.RevealMystery();
  EXPECT_TRUE(ShowsAnimal(item) && Shows(item, "ice"));
  // Once its opening has played, the wrapping leaves the item but still exists. Sorting the item
  // afterwards must not reach it, or the next item to use it would get the wrong layer.
  RunFor(0.6f);
  EXPECT_FALSE(wrapping.IsUnder(item.GetNode()));
  item.SetSorting(SortingLayers::kUi);
  EXPECT_EQ(wrapping.GetInChildren<Drawable>(true)->SortingLayerName(), SortingLayers::kDefault);
}

TEST_F(ItemElementsTest, TheMysteryBoxStaysUprightOnACarThatFacesSideways) {
  Item& item = Wrap(Place(MakeBox(".. ..", GateDirection::Right), 0, Red));
  Step();
  // The item is turned to face its gate, so the overlay has to cancel that turn to stand upright.
  const Node& box = *item.GetNode().Find(Keys::MysteryUnit)->Find("overlay");
  EXPECT_NE(item.GetNode().Rotation(), 0);
  EXPECT_NEAR(box.Rotation(), 0, 1e-4f);
}

TEST_F(ItemElementsTest, ACoverWithoutItsItemWarnsAndStops) {
  const LogCapture log;
  Node& loose = level.AddChild("loose");
  // The cover finds no Item on its node. It has to log that, return without throwing and stay
  // inactive.
  EXPECT_NO_THROW(loose.Add<CoveredUnit>().Apply(Blue));
  EXPECT_EQ(log.Count("[CoveredUnit] Item null on loose"), 1);
  EXPECT_FALSE(loose.Get<CoveredUnit>()->IsActive());
}

TEST_F(ItemElementsTest, AKeyThatLandsAfterItsHolderWentIsDestroyed) {
  Item& item = Place(MakeBox(".. .."), 0, Red);
  auto& holder = item.GetOrAddElement<KeyHolderUnit>();
  holder.Apply(Red, None);
  const Node& lock = level.AddChild("lock").SetPosition({5, 5, 0});
  bool arrived = false;
  holder.PlayUnlockFlight(&lock, [&arrived] { arrived = true; });
  // The Ref turns false when the node is destroyed, which a plain reference could not tell.
  const Ref<Node> key = level.GetInChildren<KeyFlightFx>()->GetNode();
  // The key is in the air when the model it belongs to goes. It has nowhere to return to on
  // landing, so it is destroyed, but the callback must still run, since whoever started the flight
  // waits for it.
  item.GetNode().GetInChildren<KeyHolderUnitModel>(true)->GetNode().Destroy();
  RunFor(2);
  EXPECT_TRUE(arrived);
  EXPECT_FALSE(key);
}

TEST_F(ItemElementsTest, ScrewsShareOneBarrierAndHopBackToWhereTheyWere) {
  Box& box = MakeBox(".. ..");
  for (const int slot : {0, 1}) Place(box, slot, Red).GetOrAddElement<ScrewUnit>().Apply(&box);
  EXPECT_EQ(box.GetNode().GetAllInChildren<BarrierModel>().size(), 1u);
  EXPECT_EQ(box.GetReservation(0)->GetNode().GetInChildren<ItemElementModel>(true), nullptr)
      << "a screw has no picture of its own: the barrier is the box's";
  // Screws work one way, unlike ice: nothing gets out, but a matching Red may still come in.
  EXPECT_EQ(box.CountReleasable(), 0);
  EXPECT_TRUE(box.CanAccept(Red, false));

  const Node& animal = box.GetReservation(0)->Model()->Anim();
  box.OnTouchDown({}, TouchContext{});
  EXPECT_EQ(TimesPlayed("barrier"), 2);
  EXPECT_GT(animal.LocalPosition().y, 0);
  // Tapped again while the first hop holds the animal in the air. A second hop that took this
  // raised pose as its rest would leave the animal off its place for good.
  box.OnTouchDown({}, TouchContext{});
  RunFor(0.4f);
  EXPECT_EQ(animal.LocalPosition(), Vec3(0));
  EXPECT_EQ(animal.LocalScale(), Vec3(1));
}

TEST_F(ItemElementsTest, TheBarrierLiesAcrossTheGateWhicheverWayItFaces) {
  const struct {
    GateDirection gate;
    float turn;
    int order;
    bool liftsItem;
  } cases[] = {{GateDirection::Top, 0, 40, true},
               {GateDirection::Right, 0, 45, true},
               {GateDirection::Left, 180, 45, true},
               {GateDirection::Bottom, 180, 30, false}};
  for (const auto& [gate, turn, order, liftsItem] : cases) {
    Box& box = MakeBox(".. ..", gate);
    Item& item = Place(box, 0, Red);
    const int before = Animal(item).SortingOrder();
    // Applied twice on purpose: adding the offset to the current order each time would lift the
    // animal by double the amount.
    for (int times = 0; times < 2; ++times) item.GetOrAddElement<ScrewUnit>().Apply(&box);
    const Node& barrier = box.Barrier()->GetNode();
    const Node& bar = *barrier.Find("bar");
    // The position is in the box's own space and so the same for each gate. What differs is the
    // turn of the bar, its order and, for a gate at the bottom, that the animal keeps its order.
    EXPECT_NEAR(barrier.LocalPosition().y, 6.6f, 1e-4f) << NameOf(gate);
    EXPECT_EQ(bar.LocalRotation(), turn) << NameOf(gate);
    EXPECT_EQ(bar.Get<SpriteRenderer>()->SortingOrder(), order) << NameOf(gate);
    // Lifted over every neighbour, from the animal's own order and not from its row's.
    const int lifted = ZizoVazaItemModel::kAnimalOrder + ScrewUnit::OFFSETORDERLAYER;
    EXPECT_EQ(Animal(item).SortingOrder(), liftsItem ? lifted : before) << NameOf(gate);
  }
}

TEST_F(ItemElementsTest, ALongItemWearsOneMysteryAcrossItsMiddleAndGlassOnBothSegments) {
  Box& box = MakeBox(".. ..");
  Item& hidden = Wrap(PlaceLong(box, 2, 0, Blue));
  const Node& wrapping = *hidden.GetNode().Find(Keys::MysteryUnit_Long);
  const auto& segments = dynamic_cast<const ZizoVazaLongItemModel&>(*hidden.Model());
  // The wrapping sits at the mean of the two segments' positions, so it covers both from the
  // middle.
  EXPECT_LT(glm::distance(wrapping.Position(), (segments.Body().Position() + segments.BodyRear().Position()) / 2.0f),
            1e-4f);
  EXPECT_FALSE(hidden.GetNode().Find(Keys::MysteryUnit)) << "the short wrapping is not taken";
  // The first item has to leave before the next one is placed, as both take slots 2 and 0.
  hidden.GetElement<MysteryUnit>()->Clear();
  box.ForceRemoveSettledItem(hidden);

  Item& glass = PlaceLong(box, 2, 0, Red);
  glass.GetOrAddElement<GlassUnit>().Apply();
  const Color tint = ConfigService::Get<ZizoVazaConfig>().car.glassTint;
  const auto& model = dynamic_cast<const ZizoVazaLongItemModel&>(*glass.Model());
  // Each segment has a rig of its own, so skin and tint must reach both.
  for (const Node* body : {&model.Body(), &model.BodyRear()}) {
    const Rig& rig = *body->GetInChildren<Rig>(true);
    EXPECT_EQ(rig.Skin(), "glass");
    EXPECT_EQ(rig.GetColor(), tint);
  }
  EXPECT_EQ(glass.Color(), Glass);
}

TEST_F(ItemElementsTest, AnyColourMarksAnItemExpandableUntilItIsCleared) {
  Box& box = MakeBox(".. ..");
  // The item is Blue, so neither Red nor None matches it: the colour passed in does not decide
  // whether the mark appears.
  for (const ItemColor color : {Red, None}) {
    Item& item = Place(box, color == Red ? 0 : 1, Blue);
    auto& marker = item.GetOrAddElement<ExpandableUnit>();
    marker.Apply(color);
    EXPECT_TRUE(marker.IsActive());
    EXPECT_TRUE(Shows(item, Keys::ExpandableUnit));
    // Hanging from the body, the mark follows the body's own movements.
    EXPECT_EQ(item.GetNode().Find(Keys::ExpandableUnit)->Parent(), &item.Model()->Body());
    marker.Clear();
    EXPECT_FALSE(marker.IsActive());
    EXPECT_FALSE(Shows(item, Keys::ExpandableUnit));
  }
}

TEST_F(ItemElementsTest, GlassIsClearableLeavesSmokeAndIsAnAnimalAgainWhenReused) {
  Item& item = Place(MakeBox(".. .."), 0, Red);
  item.GetOrAddElement<GlassUnit>().Apply();
  EXPECT_EQ(item.Color(), Glass);
  EXPECT_TRUE(item.IsClearable() && item.IsMagnetSuckBlocked());
  EXPECT_EQ(Animal(item).Skin(), "glass");

  item.PlayShatterFx();
  // The smoke is looked up from the level and must be gone again within a second.
  EXPECT_TRUE(level.Find(Keys::GlassSmoke));
  RunFor(1);
  EXPECT_FALSE(level.Find(Keys::GlassSmoke));

  // Initialize has to drop the glass along with its skin, or a reused item would stay clearable.
  item.Initialize(Red);
  EXPECT_FALSE(item.IsClearable());
  EXPECT_EQ(Animal(item).Skin(), "chicken");
}

TEST_F(ItemElementsTest, ARopeBreaksTiesByTheirPlaceAndKeepsThemAsSpares) {
  auto& rope = *PoolService::Spawn<ConnectedUnitModel>(Keys::ConnectedUnit);
  std::vector<ConnectedUnitModel::Row> rows;
  for (const float y : {0.0f, -3.0f, -6.0f}) rows.push_back({level.AddChild("body").SetLocalPosition({0, y, 0})});
  const auto ties = [&rope] { return rope.GetNode().GetAllInChildren<Rig>(true); };
  const auto shown = [](const Rig* tie) { return tie->GetNode().IsActiveSelf(); };
  const SpriteRenderer& link = *rope.GetNode().Find("link")->Get<SpriteRenderer>();

  // A single row has nothing to be tied to, so the link between ties stays hidden.
  rope.Apply({rows[0]});
  EXPECT_EQ(ties().size(), 1u);
  EXPECT_FALSE(link.GetNode().IsActiveSelf());
  rope.Apply(rows);
  const std::vector<Rig*> made = ties();
  ASSERT_EQ(made.size(), 3u);
  EXPECT_TRUE(link.GetNode().IsActiveSelf());
  // The rows lie at 0, -3 and -6, so the link is 0 - (-6) = 6 long.
  EXPECT_NEAR(link.Size().y, 6, 1e-4f) << "from the first tie to the last";

  // The numbers are places in the row list. Two of three ties break with one sound between them,
  // and ActiveRows falls to 1 at once, while the broken ties stay in view until their animation
  // ends.
  rope.BreakRows({0, 2});
  EXPECT_EQ(TimesPlayed("rope_break"), 1);
  EXPECT_EQ(rope.ActiveRows(), 1);
  RunFor(1);
  EXPECT_EQ(std::ranges::count_if(made, shown), 1);
  EXPECT_TRUE(shown(made[1])) << "the middle tie is now in front";

  rope.Apply(rows);
  // Compares pointers, order included: the three rigs made before are used again, with no fourth
  // one added and none swapped.
  EXPECT_EQ(ties(), made) << "the broken ties serve again";
  EXPECT_EQ(std::ranges::count_if(made, shown), 3);
  int done = 0;
  // The callback runs once, after the break, and the rope has by then switched itself off.
  rope.PlayBreakThenReset([&done] { ++done; });
  EXPECT_EQ(done, 0) << "it waits for the ties to break";
  RunFor(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(TimesPlayed("rope_break"), 1);
  EXPECT_FALSE(rope.GetNode().IsActiveSelf());
}

}  // namespace

}  // namespace zv
