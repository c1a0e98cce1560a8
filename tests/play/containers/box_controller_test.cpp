/*
 * Checks how boxes are laid out, how they answer presses, and the show that follows their
 * completion. A test builds a box with MakeBox, sets it off with a touch or InvokeCheckCompletion,
 * advances time with Step or RunFor and looks at the outcome. Completion events gather in the
 * fixture's completions list, which is cleared before a fresh count. Configuring a box anew acts
 * as a reset and has to end a show that is still running.
 */
#include "board/elements/count_locker/count_locker.h"
#include "board/layout/level_space.h"
#include "board/models/box_model.h"
#include "board/models/gate_model.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "play/containers/complete_box_fx.h"
#include "play/containers/expandable_box_controller.h"
#include "play/containers/extra_box_controller.h"
#include "support/container_test.h"

namespace zv {
namespace {

using BoxControllerTest = ContainerTest;

// Compares in the plane: z is dropped, and the two points must be less than 0.001 apart.
void ExpectNear(Vec3 actual, Vec2 expected) { EXPECT_LT(glm::distance(Vec2(actual), expected), 0.001f); }

TEST_F(BoxControllerTest, AShortBoxTakesTheRearPlacesAndTurnsWithItsGate) {
  auto& box = MakeBox(".. .. .. ..");
  box.GetNode().SetLocalPosition(Vec2(10, 0));
  // Drawn with eight places but configured for four. Rows are 3 apart along x, so four rows around
  // x = 10 would sit at 5.5, 8.5, 11.5 and 14.5, and the four slots take the two rows farthest
  // from the gate at 15.2.
  box.ConfigureForLevel(4, GateDirection::Right, kLaneSpacing, kRowSpacing, 8, false, false, Vec2(0));
  EXPECT_EQ(box.MaxSlots(), 4);
  ExpectNear(box.GatePoint().Position(), {15.2f, 0});
  ExpectNear(box.GetSlotLevelPos(0), {5.5f, -1.2f});
  ExpectNear(box.GetSlotLevelPos(3), {8.5f, 1.2f});
  // Slot 4 is one past the last, and the answer is the box's own position.
  ExpectNear(box.GetSlotLevelPos(4), {10, 0});
}

TEST_F(BoxControllerTest, ItemsParkOffTheirSlotByTheOffsetOfTheGatesSideAtTheBoxsScale) {
  // At a level scale of 1, level and world units would give the same numbers and a mix-up would go
  // unnoticed.
  level.SetLocalScale(0.5f);
  LevelSpace::Bind(&level);
  for (const auto& [gate, offset] : {std::pair{GateDirection::Right, Vec2(1, 0)},
                                     {GateDirection::Left, Vec2(-1, 0)},
                                     {GateDirection::Top, Vec2(0, 1)},
                                     {GateDirection::Bottom, Vec2(0, -1)}}) {
    auto& box = MakeBox("..", gate);
    box.spawnOffsetRight = {1, 0, 0};
    box.spawnOffsetLeft = {-1, 0, 0};
    box.spawnOffsetTop = {0, 1, 0};
    box.spawnOffsetBottom = {0, -1, 0};
    box.GetNode().SetLocalScale(3);
    // In level units: three times the authored offset, whatever the level's own scale.
    ExpectNear(box.GetSpawnOffset(), offset * 3.0f);
    Item& item = Send(box, ItemColor::Red);
    ExpectNear(item.GetParkTargetLevelPos(box), Vec2(box.GetSlotLevelPos(item.AssignedSlotIdx())) + offset * 3.0f);
  }
}

TEST_F(BoxControllerTest, PressesAreRefusedByLocksAndByCompletion) {
  // Locks out a normal press but lets boosters through, so the two refusals can be told apart.
  struct Bolt final : BoxElement {
    bool IsLocking() const override { return true; }
    bool IsBlockingBooster() const override { return false; }
    void OnClear() override {}
  };
  const auto accepts = [this](ZizoVazaBoxController& box, TouchContext context) {
    bool tapped = false;
    box.OnTapped.Connect(this, [&](IContainerLike&, TouchContext) { tapped = true; });
    box.OnTouchDown({}, context);
    // The handler refers to the local tapped, so it has to be gone before the lambda returns.
    box.OnTapped.Clear();
    return tapped;
  };
  auto& box = MakeBox("RR BB");
  // The flag on slot 3 does not refuse the press: the box still reports a tap, and the item in
  // slot 0 hears once that it was blocked.
  Flags(box, 3).blocksRelease = true;
  int blockedTaps = 0;
  box.GetReservation(0)->OnTapBlocked.Connect(this, [&] { ++blockedTaps; });
  EXPECT_TRUE(accepts(box, TouchContext::Normal));
  EXPECT_EQ(blockedTaps, 1);

  box.GetOrAddElement<Bolt>();
  EXPECT_FALSE(accepts(box, TouchContext::Normal));
  EXPECT_TRUE(accepts(box, TouchContext::BoosterShuffle));
  // The bolt lets a shuffle press through, so the refusal that follows comes from the count
  // locker.
  box.GetOrAddElement<CountLocker>().Apply(1);
  EXPECT_FALSE(accepts(box, TouchContext::BoosterShuffle));

  auto& complete = MakeBox("RR");
  complete.InvokeCheckCompletion();
  EXPECT_FALSE(accepts(complete, TouchContext::Normal));
}

TEST_F(BoxControllerTest, TapsAreLimitedInRate) {
  auto& box = MakeBox("RB");
  EXPECT_TRUE(box.IsTapAllowed());
  box.MarkTapAccepted();
  // Eleven steps are still too few; the twelfth lifts the limit.
  Step(11);
  EXPECT_FALSE(box.IsTapAllowed());
  Step();
  EXPECT_TRUE(box.IsTapAllowed());
}

TEST_F(BoxControllerTest, TheCompletionEventsFollowTheShowOnce) {
  // The wait depends on the box: 0.2 seconds for one row, 2 for three. The checks fall 0.05 before
  // and 0.1 after it, so at 1.95 and 2.1 seconds for the longer show.
  for (const auto& [rows, seconds] : {std::pair{"RR", 0.2f}, {"RR RR R", 2.0f}}) {
    completions.clear();
    auto& box = MakeBox(rows, GateDirection::Left);
    box.InvokeCheckCompletion();
    RunFor(seconds - 0.05f);
    EXPECT_TRUE(completions.empty());
    RunFor(0.15f);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_TRUE(box.GateModel().IsActiveAndEnabled());
    EXPECT_NE(level.GetInChildren<ZizoVazaCompleteBoxFx>(), nullptr);

    // A second check on a finished box must not start the show again, so the list still holds a
    // single red entry three seconds later.
    box.InvokeCheckCompletion();
    RunFor(3);
    EXPECT_EQ(completions, std::vector{ItemColor::Red});
    EXPECT_EQ(level.GetInChildren<ZizoVazaCompleteBoxFx>(), nullptr);
    EXPECT_NEAR(DeltaAngle(box.GetNode().Find("tick")->Rotation(), 0), 0, 0.001f);
    for (const ItemRef& item : box.Items()) EXPECT_FLOAT_EQ(item->GetNode().LocalRotation(), 90);
  }
}

TEST_F(BoxControllerTest, ResettingABoxEndsItsShowWithoutEvents) {
  auto& box = MakeBox("RR RR");
  Node& shaken = box.GetReservation(0)->GetNode();
  box.InvokeCheckCompletion();
  Step(3);
  EXPECT_NE(shaken.LocalRotation(), 0);
  Configure(box, 4);
  // A shake that was still running would write its own angle over this one.
  shaken.SetLocalRotation(180);
  RunFor(3);
  EXPECT_TRUE(completions.empty());
  EXPECT_FALSE(box.IsComplete());
  EXPECT_FALSE(box.GateModel().IsActiveAndEnabled());
  EXPECT_EQ(shaken.LocalRotation(), 180);
}

TEST_F(BoxControllerTest, ABoxResetTakesBackOnlyItsOwnBurst) {
  auto& early = MakeBox("RR");
  auto& late = MakeBox("BB");
  auto& other = MakeBox("GG");
  late.GetNode().SetLocalPosition(Vec2(10, 0));
  other.GetNode().SetLocalPosition(Vec2(-10, 0));
  // Bursts are told apart by place, which is why the boxes stand at different positions.
  const auto burstOver = [this](const ZizoVazaBoxController& box) {
    return std::ranges::any_of(level.GetAllInChildren<ZizoVazaCompleteBoxFx>(), [&box](const auto* burst) {
      return burst->GetNode().LocalPosition() == box.GetNode().LocalPosition();
    });
  };

  early.InvokeCheckCompletion();
  other.InvokeCheckCompletion();
  RunFor(0.3f);
  ASSERT_TRUE(burstOver(early) && burstOver(other));
  Configure(other, 2);
  EXPECT_FALSE(burstOver(other));
  EXPECT_TRUE(burstOver(early));

  RunFor(3);
  // The early burst must have ended first, so that the late box can be given the same object. If
  // the early box still held on to it, configuring that box would take the late one's burst away.
  ASSERT_FALSE(burstOver(early));
  late.InvokeCheckCompletion();
  RunFor(0.3f);
  Configure(early, 2);
  EXPECT_TRUE(burstOver(late)) << "the burst that the early box had is the late one's now";
}

TEST_F(BoxControllerTest, AnInterruptedPopStillEndsAtFullSize) {
  auto& holder = level.AddChild("holder").Add<ExtraBoxController>();
  holder.PlaySpawnPopScale();
  Step(3);
  // The first pop was cut off after three steps. This one must aim for 1, not for the size it
  // finds.
  holder.PlaySpawnPopScale();
  EXPECT_EQ(holder.Model().GetNode().LocalScale().x, 0);
  RunFor(0.5f);
  EXPECT_EQ(holder.Model().GetNode().LocalScale(), Vec3(1));
}

TEST_F(BoxControllerTest, ThePondStretchesToItsDataSizeOrElseToItsSlots) {
  auto& pond = level.AddChild("pond").Add<ExpandableBoxController>();
  pond.ConfigureForLevel(1, GateDirection::Top, kLaneSpacing, kRowSpacing, 1, false, true, Vec2(0));
  EXPECT_EQ(pond.Collider().size, Vec2(1));
  pond.SetDataSize({6, 11});
  pond.ConfigureForLevel(6, GateDirection::Left, kLaneSpacing, kRowSpacing, 6, false, true, Vec2(0));
  EXPECT_EQ(pond.Collider().size, Vec2(6, 11));
  // The drawn size is not the touch area: 6 by 11 is drawn 0.6 wider and 0.1 shorter.
  EXPECT_EQ(pond.Model().Renderer().Size(), Vec2(6.6f, 10.9f));
}

}  // namespace
}  // namespace zv
