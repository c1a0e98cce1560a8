/*
 * Puts lock elements on boxes and drives them through Complete, which reports a finished box of
 * one colour, and RemoveByMagnet, which reports a number of animals and boxes at once. A lock's
 * state changes as soon as the report arrives, while its visual stays on show until the opening
 * animation has run. Tests therefore check the state first and then let time pass with Step or
 * RunFor before looking at the visuals.
 */
#include "board/builder/pool_key.h"
#include "board/elements/color_holder/custom_color_holder.h"
#include "board/elements/color_locker/color_locker.h"
#include "board/elements/count_locker/count_locker.h"
#include "board/elements/element_test.h"
#include "board/elements/hidden_box/hidden_box.h"
#include "board/elements/hidden_box/hidden_box_model.h"
#include "board/elements/passage/garage_passage.h"
#include "board/elements/passage/passage.h"
#include "board/elements/passage/passage_layout.h"
#include "board/elements/passage/passage_model.h"
#include "board/models/box_model.h"
#include "core/pool/pool_service.h"
#include "engine/assets/asset_store.h"
#include "engine/render/sprite_renderer.h"
#include "play/containers/garage_controller.h"
#include "play/path/baked_path.h"

namespace zv {

namespace {

using enum ItemColor;
using Keys = ZizoVazaPoolKey::ElementModel;

class BoxLocksTest : public ElementTest {
 protected:
  // Shows a tunnel on a straight road 60 long, so From and To can be read directly as distances
  // along it.
  PassageModel& ShowTunnel(float from, float to, int count) {
    PassageModel& tunnel = *PoolService::Spawn<PassageModel>(Keys::Passage);
    PassageSpan span;
    span.From = from;
    span.To = to;
    tunnel.Show(BakedPath({{0, 0, 0}, {60, 0, 0}}, PathType::Tunnel), span, count, 3);
    return tunnel;
  }
};

TEST_F(BoxLocksTest, EveryCompletionTicksEveryLockAndOnlyItsColourOpensACurtain) {
  // The ice starts one higher than the locks, so it is still frozen when they open.
  FrozenUnit& ice = Freeze(Place(MakeBox(".. .."), 0, Green), 3);
  auto& locker = MakeBoxWith<CountLocker>("RB ..", 2);
  auto& crate = MakeBoxWith<HiddenBox>("RB ..", 2);
  auto& curtain = MakeBoxWith<ColorLocker>("RB ..", Red);
  auto& left = MakeBoxWith<Passage>("RB ..", 2);
  auto& right = MakeBoxWith<Passage>("RB ..", 2);
  PassageModel& tunnel = ShowTunnel(10, 24, 2);
  // Both passages share one tunnel model, which therefore counts down once per completion, not
  // once per passage.
  left.BindRun(&tunnel);
  right.BindRun(&tunnel);
  EXPECT_TRUE(crate.Box().IsBoosterBlocked());
  EXPECT_FALSE(left.Box().IsBoosterBlocked());
  // Held by base class, so that the locks can be checked alike through their boxes.
  const std::vector<BoxElement*> locks{&locker, &crate, &curtain, &left, &right};

  Complete(Blue);
  // Blue lowers each counter by one but leaves the red curtain untouched; the ice goes from 3 to 2
  // and the others from 2 to 1.
  EXPECT_EQ((std::vector{ice.Durability(), locker.Remaining(), crate.Remaining(), left.Remaining(), tunnel.Count()}),
            (std::vector{2, 1, 1, 1, 1}));
  for (const BoxElement* lock : locks) EXPECT_TRUE(lock->Box().IsLocked());

  Complete(Red);
  EXPECT_TRUE(ice.Item().IsBlockerActive());
  for (const BoxElement* lock : locks) EXPECT_FALSE(lock->Box().IsLocked());
  Step(3);
  const std::vector<std::string> played = SoundManager::TakePlayedEffects();
  const auto timesPlayed = [&played](std::string_view sound) { return std::ranges::count(played, sound); };
  EXPECT_EQ(timesPlayed("count_lock_complete"), 2) << "the glass case, and the shared tunnel once";
  EXPECT_EQ(timesPlayed("wood_box_break"), 1);
  EXPECT_EQ(timesPlayed("color_lock_complete"), 1);
  // The crate is already unlocked here but still visible, as it is in the middle of breaking.
  EXPECT_TRUE(Shows(crate, Keys::HiddenBox));

  RunFor(1.3f);
  EXPECT_FALSE(Shows(locker, Keys::CountLocker));
  EXPECT_FALSE(Shows(crate, Keys::HiddenBox));
  EXPECT_FALSE(Shows(curtain, Keys::ColorLocker));
  EXPECT_FALSE(tunnel.GetNode().IsActiveSelf());
}

TEST_F(BoxLocksTest, TheMagnetCountsInFillsOfEachBoxButInBoxesForPassages) {
  auto& small = MakeBoxWith<CountLocker>(".. ..", 5);
  auto& large = MakeBoxWith<HiddenBox>(".. .. .. ..", 5);
  auto& passage = MakeBoxWith<Passage>(".. ..", 5);
  auto& curtain = MakeBoxWith<ColorLocker>(".. ..", Red);
  FrozenUnit& ice = Freeze(Place(MakeBox(".. .."), 0, Green), 5);
  const auto counts = [&] {
    return std::vector{small.Remaining(), large.Remaining(), passage.Remaining(), ice.Durability()};
  };

  // Nine animals from three boxes: a box of four slots counts 9 / 4 = 2 fills and goes from 5 to
  // 3, one of eight slots counts 1 and goes to 4. The passage counts the three boxes and goes to
  // 2.
  RemoveByMagnet(Blue, 9, 3);
  EXPECT_EQ(counts(), (std::vector{3, 4, 2, 3}));
  EXPECT_TRUE(curtain.IsActive());

  // Three animals fill no box, and the one left over from the first nine is not carried along, or
  // the small box would drop again. The passage stops at 0 although seven boxes exceed the 2 it
  // had left. The curtain asks just for its colour, so it opens without a full box.
  RemoveByMagnet(Red, 3, 7);
  EXPECT_EQ(counts(), (std::vector{3, 4, 0, 3}));
  EXPECT_FALSE(curtain.IsActive());
}

TEST_F(BoxLocksTest, AFullBoxCompletesAsItOpensAndSoOpensTheNext) {
  Box& box = MakeBox(".. ..");
  box.GetOrAddElement<CountLocker>().Apply(1);
  for (int slot = 0; slot < 4; ++slot) Place(box, slot, Red);
  auto& curtain = MakeBoxWith<ColorLocker>(".. ..", Red);
  // The box is full of red but locked, so the check must not complete it yet.
  box.InvokeCheckCompletion();
  EXPECT_FALSE(box.IsComplete());

  // Blue takes off the last lock, the box then completes by itself, and that red completion opens
  // the curtain in turn.
  Complete(Blue);
  EXPECT_TRUE(box.IsComplete());
  RunFor(3);
  EXPECT_FALSE(curtain.IsActive());
}

TEST_F(BoxLocksTest, ALockHearsNothingWhileItsBoxIsPooled) {
  auto& locker = MakeBoxWith<CountLocker>(".. ..", 3);
  // The first completion falls while the box is inactive and is missed, so just the second one
  // counts: 3 becomes 2.
  locker.GetNode().SetActive(false);
  Complete(Red);
  locker.GetNode().SetActive(true);
  Complete(Red);
  EXPECT_EQ(locker.Remaining(), 2);

  // Applying 0 removes the lock together with its visual.
  locker.Apply(0);
  EXPECT_FALSE(locker.Box().IsLocked());
  EXPECT_FALSE(Shows(locker, Keys::CountLocker));
}

TEST_F(BoxLocksTest, ABoxReusedWhileItOpensShowsItsNewLocksWhole) {
  Box& box = MakeBox(".. ..", GateDirection::Bottom);
  const auto shut = [&] {
    box.GetOrAddElement<HiddenBox>().Apply(1);
    box.GetOrAddElement<CountLocker>().Apply(1);
    box.GetOrAddElement<ColorLocker>().Apply(Red);
  };
  shut();
  const auto crateSprite = [&box] { return box.GetNode().Find("crate")->Get<SpriteRenderer>()->GetSprite(); };
  EXPECT_EQ(box.GetNode().Find("crate")->LocalRotation(), 180);
  EXPECT_EQ(crateSprite(), Art("Board/box_ver"));
  Complete(Red);
  // Stops part of the way through the opening animations, so that the box is reused while they
  // still run.
  RunFor(0.42f);

  Configure(box, 4, GateDirection::Left);
  shut();
  // Long enough for leftovers of the first opening to run out; had they not been stopped, they
  // would hide the new parts now.
  RunFor(2);
  for (const char* part : {"crate", "glass", "curtain"}) EXPECT_TRUE(Shows(box, part)) << part;
  EXPECT_EQ(box.GetNode().Find("crate")->LocalRotation(), 0);
  EXPECT_EQ(crateSprite(), Art("Board/box_left"));
  // Makes sure that the box really is turned, since otherwise the upright badge would prove
  // nothing.
  ASSERT_NE(box.GetNode().Rotation(), 0);
  EXPECT_NEAR(box.GetNode().Find("badge")->Rotation(), 0, 1e-4f) << "the curtain's animal stays upright";
}

TEST_F(BoxLocksTest, ACrateSwellsBeforeItBreaksUnlessItsSwellIsTurnedOff) {
  for (const float swell : {0.4f, 0.0f}) {
    auto& crate = MakeBox(".. ..", GateDirection::Right).GetOrAddElement<HiddenBox>();
    crate.Apply(1);
    auto& model = *crate.GetNode().GetInChildren<HiddenBoxModel>(true);
    const Node& count = *model.GetNode().Find("count");
    // This crate lies on its side, so the offset along its own x axis shows up as height in the
    // world, with the sign reversed.
    EXPECT_NEAR(count.Position().y - crate.GetNode().Position().y, -model.count_right_offset.x, 1e-4f)
        << "the count sits above the middle of a crate on its side";
    EXPECT_EQ(model.GetNode().Find("crate")->Get<SpriteRenderer>()->GetSprite(), Art("Board/box_right"));
    model.explodeDuration = swell;
    Complete(Red);
    // Halfway through a swell of 0.4 seconds the body is still there and enlarged; with a swell of
    // 0 it has already gone.
    RunFor(0.2f);
    const Node& body = *model.GetNode().Find("crate");
    EXPECT_EQ(body.IsActiveSelf(), swell > 0) << swell;
    if (swell > 0) EXPECT_GT(body.LocalScale().x, 1);
    RunFor(1);
    EXPECT_FALSE(Shows(crate, Keys::HiddenBox));
  }
}

TEST_F(BoxLocksTest, ALockWorksWithoutItsVisual) {
  // With the visual failing to load, the lock must still shut and open its box, since its state
  // lives in the element and not in the model.
  AssetStore::SetFailing(Keys::ColorLocker, true);
  auto& curtain = MakeBoxWith<ColorLocker>(".. ..", Red);
  EXPECT_EQ(log.Count("[ColorLocker] PoolService.Spawn"), 1);
  EXPECT_TRUE(curtain.Box().IsLocked());
  Complete(Red);
  EXPECT_FALSE(curtain.Box().IsLocked());
}

TEST_F(BoxLocksTest, AGarageOpensWhenItsPassageRunsOut) {
  auto& garage = level.AddChild("garage").Add<ZizoVazaGarageController>();
  garage.ConfigureForLevel(2, GateDirection::Top, kLaneSpacing, kRowSpacing);
  garage.PassageLock().Apply(3);
  Complete(Red);
  EXPECT_TRUE(garage.IsLocked());
  // The passage counts boxes and not the 16 animals: one completion leaves 2, and two boxes bring
  // it to 0.
  RemoveByMagnet(Blue, 16, 2);
  EXPECT_FALSE(garage.IsLocked());
}

TEST_F(BoxLocksTest, AJoinedTunnelGetsItsGateBackWhenItsNeighbourOpens) {
  // The first tunnel ends at 20, where the second begins, so the second's start gate is switched
  // off while they are joined.
  PassageModel& first = ShowTunnel(10, 20, 1);
  PassageModel& second = ShowTunnel(20, 30, 2);
  const SpriteRenderer& gate = *second.GetNode().Find("start")->Find("gate")->Get<SpriteRenderer>();
  first.JoinNext(second);
  EXPECT_FALSE(gate.IsEnabled());
  first.Hide();
  EXPECT_TRUE(gate.IsEnabled());
}

TEST_F(BoxLocksTest, AColourHolderPaintsItsBoxUntilItIsReused) {
  auto& holder = MakeBoxWith<CustomColorHolder>(".. ..", Purple);
  Box& box = holder.Box();
  // A colour holder limits what the box accepts but does not lock it, nor does it block boosters.
  EXPECT_FALSE(box.IsLocked() || box.IsBoosterBlocked());
  EXPECT_TRUE(box.CanAccept(Purple, false));
  EXPECT_FALSE(box.CanAccept(Red, false));
  EXPECT_EQ(box.Model().Renderer().GetSprite(), Art("BoardColours/pen_purple"));
  EXPECT_EQ(box.GetNode().Find("decor")->Get<SpriteRenderer>()->GetSprite(), Art("Board/badge_horn_sheep"));

  // Clearing must undo both the colour rule and the paint, or a reused box would still turn other
  // animals away.
  holder.Clear();
  EXPECT_TRUE(box.CanAccept(Red, false));
  EXPECT_EQ(box.Model().Renderer().GetColor(), kWhite);
  EXPECT_EQ(box.Model().Renderer().GetSprite(), Art("Board/pen"));
}

}  // namespace

}  // namespace zv
