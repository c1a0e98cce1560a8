/*
 * Follows an item through its motions on and off the path: release curves, slot reservations,
 * running and braking, returns, jumps and entries, then the two halves of a long item and the
 * shadow. Time advances through Step or RunFor, and the outcome is read from the pose, state and
 * scale left on the nodes. Motions change the same scale that they must restore, so an interrupted
 * one must not pass its half-way size on to the next.
 */
#include "play/items/item_controller.h"

#include "board/builder/level_builder.h"
#include "board/models/long_item_model.h"
#include "engine/rig/rig.h"
#include "play/items/bezier_util.h"
#include "play/items/item_shadow.h"
#include "play/manager/win_rush_state.h"
#include "support/item_test.h"

namespace zv {
namespace {

using enum ItemColor;

float Apart(Vec2 a, Vec2 b) { return glm::distance(a, b); }

TEST(BezierUtil, TheReleaseArcsMeetWithoutAKinkAndAreWalkedEvenly) {
  const auto [toGate, toPath] = BezierUtil::BuildReleaseArc({1, -5, 0}, {0, 0, 0}, {3, 2, 0}, {0, 1, 0}, {1, 0, 0});
  const auto heading = [](const BezierSeg& seg, float t) { return AngleOf(BezierUtil::Tangent(seg, t)); };
  // The curve starts along the given (0, 1), at 90 degrees. It ends at 0.7 of the angle of (3, 2),
  // which is about 33.7, so near 23.6 degrees.
  EXPECT_NEAR(heading(toGate, 0), 90, 0.01f);
  EXPECT_NEAR(heading(toGate, 1), heading(toPath, 0), 0.01f);
  EXPECT_NEAR(heading(toPath, 1), 0.7f * AngleOf({3, 2}), 0.01f);

  // Three of the four control points coincide, so x runs as 8 times t cubed. A quarter of the
  // length is x = 2, reached at t of about 0.63, whereas t = 0.25 would give just 0.125.
  const BezierSeg slowStart({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {8, 0, 0});
  EXPECT_NEAR(BezierUtil::Point(slowStart, BezierUtil::ParamAtArcFraction(slowStart, 0.25f)).x, 2, 0.05f);
  // A curve of no length has nothing to measure, so the fraction comes back unchanged.
  EXPECT_EQ(BezierUtil::ParamAtArcFraction(BezierSeg(), 0.3f), 0.3f);
}

TEST_F(ItemTest, ANewTargetGivesUpOnlyTheSlotsThatAreStillItsOwn) {
  auto& box = MakeBox(".. ..");
  Item& item = Send(box, Red);
  const int slot = item.AssignedSlotIdx();
  // Being given the same slot again must not free it.
  item.AssignTarget(box, slot);
  EXPECT_EQ(box.GetReservation(slot), &item);
  item.AssignTarget(box, 3);
  EXPECT_EQ(box.GetReservation(slot), nullptr);

  Item& other = Send(box, Red);
  // The item now points at a slot that the other one holds, and leaving the box must not clear a
  // reservation that is not its own.
  item.AssignTarget(box, other.AssignedSlotIdx());
  item.UnassignFromBox();
  EXPECT_EQ(box.GetReservation(other.AssignedSlotIdx()), &other);
}

TEST_F(ItemTest, BrakesAfterACruiseButOnlyIdlesAfterACreep) {
  const BakedPath road({{0, 0, 0}, {100, 0, 0}}, PathType::Tunnel);
  Item& item = Spawn();
  item.PlaceOnPath(road, 0, nullptr);
  const auto drive = [&](float speed, int frames) {
    // The gap exceeds the spacing by one frame's travel at the wanted speed, so the item can move
    // just that far, and CruiseSpeed caps it at 10. Six frames of a sixtieth of a second at speed
    // 5 give 0.5.
    item.FrameContext = {.CruiseSpeed = 10, .Spacing = 3, .GapToAhead = 3 + speed * kFrame};
    for (int i = 0; i < frames; ++i, Step()) item.UpdatePerFrame(kFrame);
  };
  const auto isSquashed = [&] { return item.Model()->Anim().LocalScale() != Vec3(1); };

  drive(5, 6);
  EXPECT_NEAR(item.DistanceTraveled(), 0.5f, 0.001f);
  // After a creep at half the cruise speed the item stops without a squash. It still runs in place
  // after five frames and is idle after seven.
  drive(0, 5);
  EXPECT_FALSE(isSquashed());
  EXPECT_TRUE(item.Model()->IsRunAnim());
  drive(0, 2);
  EXPECT_FALSE(item.Model()->IsRunAnim());

  drive(50, 1);
  EXPECT_EQ(item.PathVelocity(), 10);
  drive(0, 3);
  EXPECT_TRUE(isSquashed());
  drive(0, 20);
  EXPECT_FALSE(isSquashed() || item.Model()->IsRunAnim());
}

TEST_F(ItemTest, AReturnThatInterruptsAnotherEndsAtTheTrueScale) {
  Item& item = Spawn();
  const float length = item.LengthAlongForwardinLevel();
  item.PlayReturnToBox({1, 2, 0});
  Step(4);
  // The return is under way, yet the reported length must stay that of the full-size item.
  EXPECT_EQ(item.LengthAlongForwardinLevel(), length);
  item.StopAllRoutines();
  item.PlayReturnToBox({3, 4, 0});
  RunFor(0.5f);
  EXPECT_EQ(item.GetNode().LocalScale(), Vec3(config.level.itemScale));
  EXPECT_EQ(item.GetNode().LocalPosition(), Vec3(3, 4, 0));
}

TEST_F(ItemTest, AReturnShrinksAwayThenPopsPastItsSizeAndSettles) {
  Item& item = Spawn();
  const float size = item.GetNode().LocalScale().x;
  item.PlayReturnToBox({1, 2, 0});
  // The extremes are sampled once per frame, so the peak is met within a hundredth and not
  // exactly.
  float least = size;
  float most = 0;
  for (int frame = 0; frame < 30; ++frame, Step()) {
    least = std::min(least, item.GetNode().LocalScale().x);
    most = std::max(most, item.GetNode().LocalScale().x);
  }
  EXPECT_EQ(least, 0);
  // The pop overshoots by a tenth at its peak.
  EXPECT_NEAR(most / size, 1.1f, 0.01f);
  EXPECT_EQ(item.GetNode().LocalScale(), Vec3(size));
}

TEST_F(ItemTest, AJumpIsDrawnOverItsNeighboursUntilItLands) {
  auto& box = AddBox(".. R.", 0);
  Item& item = *box.PeakItem();
  const Rig& animal = *item.Model()->Anim().Get<Rig>();
  item.AssignTarget(box, 2);
  item.PlayJumpToSlot(0.1f, 5, 1);
  // The two checks fall at 0.3 seconds, in the middle of the jump, and at 0.6, when the item has
  // landed and must be back on its usual layer.
  RunFor(0.3f);
  EXPECT_EQ(animal.SortingLayerName(), "Block");
  RunFor(0.3f);
  EXPECT_EQ(animal.SortingLayerName(), "Default");
  EXPECT_LT(Apart(item.GetNode().LocalPosition(), box.GetSlotLevelPos(2)), 0.001f);
}

TEST_F(ItemTest, AnEntryWaitsOutAPauseAndEndsParkedFacingTheGate) {
  auto& box = AddBox(".. ..", 0);
  OpenPath();
  const auto framesToEnter = [&](int pausedFrames) {
    Item& item = Send(box, Red);
    item.GetNode().SetLocalPosition(Vec2(item.GetParkTargetLevelPos(box)) - Vec2(0, 16));
    item.SetPaused(pausedFrames > 0);
    item.EnterBox(box, item.GetParkTargetLevelPos(box));
    int frames = 0;
    // For 30 the pause covers 29 steps, since the count is raised before it is compared; the
    // tolerance of one frame allows for that. The bound of 600 ends the loop if the item never
    // arrives.
    for (; item.State() == ItemState::Entering && frames < 600; Step()) item.SetPaused(++frames < pausedFrames);
    EXPECT_EQ(item.State(), ItemState::InBox);
    EXPECT_EQ(item.GetNode().LocalRotation(), 180);
    EXPECT_LT(Apart(item.GetNode().LocalPosition(), item.GetParkTargetLevelPos(box)), 0.001f);
    return frames;
  };

  const int usual = framesToEnter(0);
  EXPECT_NEAR(usual, 60, 2);
  // A paused path must not hold up an item that is entering; the item's own pause alone adds
  // frames.
  path.Pause();
  EXPECT_NEAR(framesToEnter(30), usual + 30, 1);
  // A factor of 2 cuts the trip from about 60 frames to 30. The state is shared by the whole
  // program, so it has to be reset afterwards.
  ZizoVazaWinRushState::Activate(2);
  const int halved = usual / 2;
  EXPECT_NEAR(framesToEnter(0), halved, 2);
  ZizoVazaWinRushState::Reset();
  EXPECT_EQ(box.ItemCount(), 3);
}

TEST_F(ItemTest, ALongItemBendsRoundACornerAndSpansTheSeam) {
  const BakedPath square({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}, PathType::Loop);
  LongItem& item = Spawn<LongItem>();
  const float quarter = item.ExtraCenterSpacing();
  EXPECT_FLOAT_EQ(quarter, 3.8f * 1.5f / 4);

  // The loop is 40 long, so 80 is the corner at the origin after two laps. The front lies 1.425
  // along the bottom edge and the rear as far up the left one.
  item.ApplyPathPose(square, 80, kFrame, true);
  const Node& front = item.LongModel()->SegFront();
  const Node& rear = item.LongModel()->SegRear();
  EXPECT_LT(Apart(LevelSpace::ToLevel(front.Position()), {quarter, 0}), 0.001f);
  EXPECT_LT(Apart(LevelSpace::ToLevel(rear.Position()), {0, quarter}), 0.001f);
  EXPECT_NEAR(DeltaAngle(front.Rotation(), -90), 0, 0.01f);
  // Halfway between east at -90 and south at -180.
  EXPECT_NEAR(DeltaAngle(rear.Rotation(), -135), 0, 0.01f);

  const BezierSeg shortArc({5, -3, 0}, {5, -2, 0}, {5, -1, 0}, {5, 0, 0});
  // The middle of this arc of length 3 has 1.5 on either side. Going 2.5 ahead uses that up and
  // then 1 along the square from distance 5, which is (6, 0). Going back runs 1 straight on past
  // the start, to (5, -4).
  EXPECT_LT(Apart(LongItem::SampleAlong(shortArc, 0.5f, 2.5f, &square, 5), {6, 0}), 0.001f);
  EXPECT_LT(Apart(LongItem::SampleAlong(shortArc, 0.5f, -2.5f, &square, 5), {5, -4}), 0.001f);
}

TEST_F(ItemTest, ALongItemAcrossTheEndsOfATunnelKeepsBothHalvesOnTheRoad) {
  const BakedPath tunnel({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, PathType::Tunnel);
  LongItem& item = Spawn<LongItem>();
  const Node& front = item.LongModel()->SegFront();
  const Node& rear = item.LongModel()->SegRear();
  const float quarter = item.ExtraCenterSpacing();

  // Heading east out of the exit, with the rear still going north into the entrance.
  item.ApplyPathPose(tunnel, 20 + quarter / 2, kFrame, false);
  EXPECT_LT(Apart(LevelSpace::ToLevel(rear.Position()), {10, 10 - quarter / 2}), 0.001f);
  EXPECT_NEAR(DeltaAngle(front.Rotation(), -90), 0, 0.01f);
  EXPECT_NEAR(DeltaAngle(rear.Rotation(), 0), 0, 0.01f);

  // The road is 20 long, so the rear is now a quarter past the seam and the front three quarters,
  // both on the first leg, which runs east.
  item.ApplyPathPose(tunnel, 20 + 2 * quarter, kFrame, false);
  EXPECT_NEAR(DeltaAngle(front.Rotation(), -90), 0, 0.01f);
  EXPECT_NEAR(DeltaAngle(rear.Rotation(), -90), 0, 0.01f);
}

TEST_F(ItemTest, TheShadowFollowsAndGoesBackToItsPoolAsItCame) {
  Item& item = Spawn();
  const Ref<ItemShadow> shadow(level.GetInChildren<ItemShadow>());
  const Rig& skeleton = *shadow->GetNode().GetInChildren<Rig>();
  const auto plain = skeleton.Data();
  item.ApplySkeleton("animal", "glass");
  item.GetNode().SetLocalPosition(Vec2(5, 5)).SetLocalRotation(90);
  Step();
  // The item is at 5 in level units and the shadow at 1 in world units, so the level is scaled to
  // a fifth.
  EXPECT_LT(Apart(shadow->GetNode().Position(), {1, 1 + shadow->WorldOffsetY()}), 0.001f);
  EXPECT_EQ(shadow->GetNode().Rotation(), 90);

  // It copies the visual's own scale and carries the board's item scale, but not a scale put on the item's object.
  item.GetNode().SetLocalScale(0.25f);
  item.Model()->GetNode().SetLocalScale(0.5f);
  Step();
  EXPECT_EQ(shadow->GetNode().LocalScale(), Vec3(0.5f));
  EXPECT_EQ(skeleton.GetNode().LocalScale(), Vec3(ZizoVazaLevelBuilder::ItemScale()));

  PoolService::Despawn(ZizoVazaPoolKey::Item, item.GetNode());
  EXPECT_FALSE(shadow->GetNode().IsUnder(level));
  EXPECT_EQ(skeleton.Data(), plain);

  // The new item brings the shadow back from the pool to the level, so it dies with the level and
  // the reference turns false.
  Spawn();
  level.Destroy();
  EXPECT_FALSE(shadow);
}

}  // namespace
}  // namespace zv
