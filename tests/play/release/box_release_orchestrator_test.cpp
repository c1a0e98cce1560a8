/*
 * Taps boxes and a garage on an open path, lets time run and checks how the cars travel from their
 * container onto the path. A tap gives back the cars it sent off. While they are on their way the
 * container counts as releasing, and a gate registered on the path under that container marks
 * where they enter. The tests open the path after adding the boxes and before any tap, then
 * compare spacing, order and gate state during and after the release.
 */
#include "play/release/box_release_orchestrator.h"

#include "board/level/item_slot_data.h"
#include "board/models/item_model.h"
#include "play/containers/garage_controller.h"
#include "play/items/bezier_util.h"
#include "play/release/garage_box_release_orchestrator.h"
#include "support/item_test.h"

namespace zv {
namespace {

class ReleaseTest : public ItemTest {
 protected:
  /// From each car on the path to the next one ahead, shortest first.
  std::vector<float> Gaps() const {
    // Wrapping brings all distances onto one lap, so sorting them gives the order of the cars
    // around the loop.
    std::vector<float> places;
    for (const ItemRef& car : path.Items()) places.push_back(WrapPathDistance(car->DistanceTraveled(), path.Length()));
    std::ranges::sort(places);
    std::vector<float> gaps;
    // The modulo pairs the last car with the first, so n cars give n gaps and a lone car gives
    // none. On a loop of 100 with cars at 10, 20 and 90 the gaps are 10, 70 and 20, returned as
    // 10, 20, 70.
    for (std::size_t i = 0; places.size() > 1 && i < places.size(); ++i) {
      gaps.push_back(path.ForwardArcDist(places[i], places[(i + 1) % places.size()]));
    }
    std::ranges::sort(gaps);
    return gaps;
  }

  // True only if the container stops releasing before the wait runs out and its gate has left the
  // path by then.
  bool RunUntilReleased(const IContainerLike& container, float frame = kFrame) {
    return RunUntil([&] { return !container.IsReleasing(); }, frame) && !path.FindGateBySource(&container);
  }
};

class ReleaseAtAnyFrameRate : public ReleaseTest, public testing::WithParamInterface<float> {};

TEST_P(ReleaseAtAnyFrameRate, CarsLandInOrderOneSpacingApart) {
  auto& box = AddBox("RR RR RR BB", 0);
  OpenPath();
  const ItemList cars = Tap(box);
  // The tap takes the six R cars and leaves the B pair. Their places on the path count as occupied
  // at once, before a car has landed.
  EXPECT_EQ(path.OccupiedCount(), 6);
  ASSERT_TRUE(RunUntilReleased(box, GetParam()));

  EXPECT_EQ(path.Items(), cars);
  EXPECT_EQ(path.OccupiedCount(), 6);
  const std::vector<float> gaps = Gaps();
  // Six cars on a loop make six gaps. The largest, `gaps[5]`, is the long way round from the head
  // of the row to its tail, so the upper limit is put on `gaps[4]`.
  EXPECT_GT(gaps.front(), path.EffectiveSpacing() * 0.9f);
  EXPECT_LT(gaps[4], path.EffectiveSpacing() * 1.25f);
}

// Frame times for 250, 60 and 10 frames a second: the spacing after landing must not depend on the
// step size.
INSTANTIATE_TEST_SUITE_P(Frames, ReleaseAtAnyFrameRate, testing::Values(0.004f, 1.0f / 60, 0.1f));

TEST_F(ReleaseTest, TwoBoxesAndAGarageShareThePathWithoutOverlapping) {
  auto& left = AddBox("RR RR BB BB", -3.5f);
  auto& right = AddBox("gg gg BB BB", 3.5f);
  auto& garage = level.AddChild("garage").At(0, -11).Add<ZizoVazaGarageController>();
  garage.ConfigureForLevel(0, GateDirection::Top, kLaneSpacing, kRowSpacing);
  garage.Apply(std::vector(4, ItemSlotData{.color = ItemColor::Yellow}), [this](const ItemSlotData& entry, Vec3 at) {
    Item& item = Spawn(entry.color);
    item.GetNode().SetLocalPosition(at);
    return &item;
  });
  OpenPath();
  // This garage does not come from `AddBox`, so its orchestrator is handed the path here, before
  // the tap.
  garage.ReleaseOrchestrator().Init(&path);
  RunFor(1);

  Tap(left);
  Tap(right);
  Tap(garage);
  // Starts at the full loop, which no gap exceeds, so the first measurement can replace it. The
  // minimum is taken at each check of the condition, which catches cars that come too close for a
  // moment in mid-release and have spread out again by the end.
  float closest = path.Length();
  EXPECT_TRUE(RunUntil([&] {
    if (const auto gaps = Gaps(); !gaps.empty()) closest = std::min(closest, gaps.front());
    return !left.IsReleasing() && !right.IsReleasing() && !garage.IsReleasing();
  }));
  EXPECT_EQ(path.ItemCount(), 8);
  EXPECT_GT(closest, ZizoVazaPathController::CarBodyLength * config.level.itemScale);
}

TEST_F(ReleaseTest, ACarLandsSquareOnThePathWithNoTurnLeftToShow) {
  auto& box = AddBox("RR RR", 0);
  OpenPath();
  const ItemList cars = Tap(box);
  ASSERT_TRUE(RunUntil([&] { return cars.front()->IsOnPath(); }));
  Step();
  // The rotation is local, so 0 means the model adds no turn to that of its parent.
  EXPECT_EQ(cars.front()->Model()->GetNode().LocalRotation(), 0);
}

TEST_F(ReleaseTest, ACarThatStandsAtItsGateFliesOnlyTheArcToThePath) {
  auto& box = AddBox(".. ..", 0);
  OpenPath();
  Item& car = Spawn();
  car.GetNode().SetLocalPosition(box.GetReleaseGateLevel(car));
  const float entryDist = path.Path().FindNearestDistance(box.GetReleaseGateLevel(car));
  // The path yields a flat point, so a depth is added. The same entry point and rotation go into
  // the measured curve and into the release, or the two lengths could not be compared.
  const Vec3 entry(Vec2(path.Path().GetPositionAtDistance(entryDist)), -0.5f);
  const float entryRot = LevelSpace::DirToRot(path.Path().GetDirectionAtDistance(entryDist));
  const float toPath = BezierUtil::ArcLength(car.ReleaseArcTo(box, entry, entryRot).ToPath);

  car.BeginRelease(&box, {.EntryLevel = entry,
                          .EntryRot = entryRot,
                          .EntryDist = entryDist,
                          .ExitSpeed = path.ToLevelSpeed(config.car.boxExitSpeed_bezier),
                          .CarLength = car.LengthAlongForwardinLevel(),
                          .Box = box,
                          .PathCtrl = path});
  Step();
  EXPECT_GT(car.ReleaseArcRemaining(), 0);
  // Less than the gate-to-path curve alone must be left after one step. A leg to the gate, counted
  // as well, would add to the remainder.
  EXPECT_LT(car.ReleaseArcRemaining(), toPath);
  EXPECT_TRUE(RunUntil([&] { return car.IsOnPath(); }));
}

TEST_F(ReleaseTest, ATapThatJoinsASessionWithoutAGateGetsOneAgain) {
  auto& box = AddBox("RR BB GG GG", 0);
  OpenPath();
  const ItemList cars = Tap(box);
  ASSERT_TRUE(RunUntil([&] { return cars.front()->IsOnPath(); }));
  // The first tap sent two R cars. With one landed and the other stopped and pruned, nobody needs
  // the gate and it goes, yet the session stays active. The next tap has to open a gate within
  // that session.
  cars.back()->StopReleaseCurve();
  box.ReleaseOrchestrator().PruneRemovedSessionItems({cars.back()});
  ASSERT_FALSE(path.FindGateBySource(&box));
  ASSERT_TRUE(box.ReleaseOrchestrator().Session().IsActive);

  Tap(box);
  EXPECT_TRUE(path.FindGateBySource(&box));
  EXPECT_TRUE(RunUntilReleased(box));
  // One R car that landed and two B cars: 2 - 1 + 2 = 3.
  EXPECT_EQ(path.ItemCount(), 3);
}

TEST_F(ReleaseTest, AReleaseThatStartsDuringAPauseEndsAfterIt) {
  auto& box = AddBox("RR RR BB BB", 0);
  OpenPath();
  path.Pause();
  const ItemList cars = Tap(box);
  // The path and the cars have separate pauses, so both are set here and both are lifted below.
  for (const ItemRef& car : cars) car->SetPaused(true);
  RunFor(2);
  EXPECT_EQ(path.ItemCount(), 0);

  path.Resume();
  for (const ItemRef& car : cars) car->SetPaused(false);
  RunFor(3);
  EXPECT_EQ(path.ItemCount(), 4);
  EXPECT_FALSE(box.IsReleasing());
}

TEST_F(ReleaseTest, WithdrawingATapLetsTheOneBeforeGoOn) {
  auto& box = AddBox("RR RR BB GG", 0);
  OpenPath();
  const ItemList first = Tap(box);
  Step(3);
  // The inner tap sends a second group three frames after the first. Withdrawing exactly that list
  // must leave the first group's release running.
  box.ReleaseOrchestrator().Withdraw(Tap(box));
  EXPECT_TRUE(box.IsReleasing());
  EXPECT_TRUE(RunUntilReleased(box));
  EXPECT_EQ(path.Items(), first);

  // With no other group under way, withdrawing the only one ends the release and removes the gate
  // at once, without a step in between.
  box.ReleaseOrchestrator().Withdraw(Tap(box));
  EXPECT_FALSE(box.IsReleasing() || path.FindGateBySource(&box));
}

TEST_F(ReleaseTest, PruningTheWaitingCarsKeepsTheGateForTheOneInFlight) {
  auto& box = AddBox("RR RR BB BB", 0);
  OpenPath();
  const ItemList cars = Tap(box);
  // Prunes all but the first car in the same frame as the tap. The first still has to pass the
  // gate, so the gate must outlast the pruning.
  box.ReleaseOrchestrator().PruneRemovedSessionItems({cars.begin() + 1, cars.end()});
  EXPECT_TRUE(path.FindGateBySource(&box));
  EXPECT_TRUE(RunUntilReleased(box));
  EXPECT_EQ(path.Items(), ItemList{cars.front()});
}

}  // namespace
}  // namespace zv
