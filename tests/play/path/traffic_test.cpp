/*
 * Runs cars over a bare path controller, without a campaign or a full level, and checks how they
 * keep their distance, queue at gates, choose boxes and bring about a loss. A test lays a path,
 * places boxes and cars at distances along it, lets time pass and reads the distances travelled.
 * Those keep growing over the laps, so 145 means 45 on the second one. The corners are not
 * rounded, which keeps the expected distances exact.
 */
#include "board/elements/color_holder/custom_color_holder.h"
#include "board/elements/count_locker/count_locker.h"
#include "engine/audio/audio_source.h"
#include "play/manager/game_play_manager.h"
#include "play/manager/win_rush_state.h"
#include "play/path/path_controller.h"
#include "support/container_test.h"

namespace zv {
namespace {

using enum ItemColor;

/// A square path of length 100, on which cars run at 10 and, unless a test says otherwise, keep 5 apart.
class TrafficTest : public ContainerTest {
 protected:
  static constexpr float kSlack = 0.01f;

  TrafficTest() {
    ZizoVazaConfig config;
    config.level.itemScale = 1;
    config.car.itemSpeed = 10;
    config.car.boxEnterSpeed = 20;
    ConfigService::Register(std::move(config));
    // The level context, the booster flag and the win rush are shared by the whole program; the
    // last two are put back in the destructor, so that one test cannot slow down or speed up the
    // next.
    ZizoVazaGamePlayManager::levelContext->BoxWitdh = 3;
  }
  ~TrafficTest() override {
    ZizoVazaGamePlayManager::IsBoosterActive = false;
    ZizoVazaWinRushState::Reset();
  }

  // Four sides of 25 make a loop of 100; a tunnel lacks the closing side and is 75 long. Any path
  // laid earlier is destroyed first, so a test can call this repeatedly, but cars and boxes then
  // have to be placed anew. A speed given in the settings is replaced by 10.
  void Lay(PathSettings settings = {.capacity = 20}, PathType type = PathType::Loop) {
    std::vector<Vec3> corners{{0, 0, 0}, {25, 0, 0}, {25, 25, 0}, {0, 25, 0}};
    if (type == PathType::Loop) corners.push_back(corners.front());
    settings.speed = 10;
    if (path) path->GetNode().Destroy();
    path = level.AddChild("PathController").Add<ZizoVazaPathController>();
    path->Initialize(BakedPath(corners, type), {}, settings);
    path->OnLose.Connect(this, [this] { ++losses; });
  }

  ZizoVazaBoxController& BoxAt(float distance, std::string rows, GateDirection gate = GateDirection::Top,
                               bool extra = false) {
    auto& box = MakeBox(std::move(rows), gate, extra);
    // Shifts the box so that its gate point, not its origin, lies on the path at the given
    // distance. This has to happen before it is registered.
    box.GetNode().SetPosition(path->Path().GetPositionAtDistance(distance) - box.GatePoint().Position());
    path->RegisterBox(&box);
    return box;
  }

  template <class T = Item>
  T& CarAt(float distance, ItemColor color = Yellow, IContainerLike* source = nullptr) {
    // The result of TryAddItem is not checked here, so a test has to choose a distance at which
    // the car can be added.
    T& car = MakeItem<T>(color);
    path->TryAddItem(car, distance, source);
    return car;
  }

  Ref<ZizoVazaPathController> path;
  int losses = 0;
};

using PathSpacingTest = TrafficTest;
using PathGateTest = TrafficTest;
using PathRoutingTest = TrafficTest;
using PathLossTest = TrafficTest;

TEST_F(PathSpacingTest, TheGapSpreadsTheCapacityWithinItsBounds) {
  struct Case {
    PathSettings settings;
    int cars;
    float spacing;
  };
  // The basis is length over capacity, 100 / 20 = 5 from centre to centre. The limits apply to the
  // gap between bodies of 1.8, so a maximum of 1 gives 2.8 and a minimum of 6 gives 7.8, the
  // minimum winning over a smaller maximum. Sixteen cars cannot keep 7.8 on a length of 100, so
  // they share it at 6.25. A capacity of 0 is treated like 1.
  for (const Case& test : {Case{{.capacity = 20}, 0, 5},
                           {{.capacity = 0}, 0, 100},
                           {{.capacity = 20, .maxSpacing = 1}, 0, 2.8f},
                           {{.capacity = 20, .minSpacing = 6, .maxSpacing = 1}, 0, 7.8f},
                           {{.capacity = 20, .minSpacing = 6}, 16, 6.25f}}) {
    Lay(test.settings);
    for (int car = 0; car < test.cars; ++car) CarAt(static_cast<float>(car) * 6);
    Step();
    EXPECT_NEAR(path->EffectiveSpacing(), test.spacing, kSlack);
  }
  EXPECT_EQ(log.Count("Path quá ngắn"), 0);
  // 100 / 80 = 1.25 is less than the length of a body, which is worth a warning in the log; none
  // of the cases above may cause it.
  Lay({.capacity = 80});
  EXPECT_EQ(log.Count("L=100.00, Capacity=80 ⇒ tâm-tâm 1.25 < thân xe 1.80"), 1);
}

TEST_F(PathSpacingTest, OccupancyCountsLongCarsTwiceAndEachFlightOnce) {
  Lay({.capacity = 8, .fullPathSpeedMultiplier = 2});
  auto& cart = MakeItem<ZizoVazaLongItemController>(Red);
  Item& other = MakeItem(Red);
  // The cart counts two and the other car one while they are in flight, and the car on the path
  // adds one: 4 places for 3 cars. That is half of 8, so half of the extra speed applies, 10 * 1.5
  // = 15.
  path->NotifyReleaseStarted(&cart, nullptr);
  path->NotifyReleaseStarted(&other, nullptr);
  Item& pooled = CarAt(50);
  EXPECT_EQ(path->OccupiedCount(), 4);
  EXPECT_EQ(path->OccupiedCarCount(4), 3);
  EXPECT_FLOAT_EQ(path->Speed(), 15);

  // The cart is now on the path while its flight has not been reported finished. It must not be
  // counted in both places, neither before nor after that report.
  path->TryAddItem(cart, 0, nullptr);
  Step();
  path->NotifyReleaseFinished(&cart);
  EXPECT_EQ(path->OccupiedCount(), 4);

  // A car that has been switched off drops out of the count with the next step. With the cart
  // removed as well, just the car still in flight remains.
  pooled.GetNode().SetActive(false);
  path->RemoveItemFromPath(cart);
  Step();
  EXPECT_EQ(path->OccupiedCount(), 1);

  // A negative amount is ignored, so 8 becomes 10 and not 9. The base capacity keeps the value
  // from the settings.
  path->AddCapacity(-1);
  path->AddCapacity(2);
  EXPECT_EQ(path->Capacity(), 10);
  EXPECT_EQ(path->BaseCapacity(), 8);
}

// The cars start 2 apart instead of 5. In 0.2 seconds the front one gains 2, which is still too
// little, so the rear one has not moved. Later they run 5 apart although the front one has long
// passed the start.
TEST_F(PathSpacingTest, ACarWaitsForItsGapAndThenKeepsItAcrossTheStart) {
  Lay();
  const Item& rear = CarAt(97);
  const Item& front = CarAt(99);
  // The next car is at 97, which is 7 ahead; less the gap of 5 that leaves 2.
  EXPECT_NEAR(path->RoomAhead(90, MakeItem(Red)), 2, kSlack);
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(rear.DistanceTraveled(), 97);
  RunFor(2);
  EXPECT_NEAR(front.DistanceTraveled() - rear.DistanceTraveled(), 5, kSlack);
  EXPECT_NEAR(rear.PathVelocity(), 10, kSlack);
}

TEST_F(PathSpacingTest, AFullLoopKeepsRunningAtThePaceOfTheFrameThePauseAndTheRush) {
  Lay();
  // Twenty cars 5 apart fill the loop exactly. Each waits on the one ahead all the way round, so
  // the smallest rounding error in the gaps could bring the whole ring to a halt; the 30 seconds
  // give it time to show.
  for (int car = 0; car < 20; ++car) CarAt(static_cast<float>(car) * 5);
  const Item& car = *path->Items().front();
  const auto advanceIn = [&](float dt) {
    const float before = car.DistanceTraveled();
    engine.Step(dt);
    return car.DistanceTraveled() - before;
  };
  RunFor(30);
  EXPECT_NEAR(advanceIn(0.02f), 0.2f, kSlack);
  // A long frame is cut to 0.033 seconds, so the car advances 0.33 and not 1. This keeps a stutter
  // from throwing cars through gates or into each other.
  EXPECT_NEAR(advanceIn(0.1f), 0.33f, kSlack);
  ZizoVazaWinRushState::Activate(2);
  EXPECT_NEAR(advanceIn(0.02f), 0.4f, kSlack);
  const AudioSource& footsteps = *path->GetNode().Get<AudioSource>();
  EXPECT_TRUE(footsteps.IsPlaying());

  path->Pause();
  EXPECT_EQ(advanceIn(0.02f), 0);
  EXPECT_FALSE(footsteps.IsPlaying());
  EXPECT_FLOAT_EQ(path->ToLevelSpeed(20), 20);
}

// The last leg runs in the opposite direction to the first. Seven steps after 74 the car is less
// than 0.5 past the entrance and must already have turned by 180 degrees, with no visible swing
// round.
TEST_F(PathSpacingTest, ACarComesOutOfATunnelAlreadyFacingItsWay) {
  Lay({.capacity = 20}, PathType::Tunnel);
  const Node& car = CarAt(74).GetNode();
  EXPECT_NEAR(DeltaAngle(car.LocalRotation(), 90), 0, kSlack);
  Step(7);
  EXPECT_LT(glm::length(Vec2(car.LocalPosition())), 0.5f);
  EXPECT_NEAR(DeltaAngle(car.LocalRotation(), -90), 0, kSlack);
}

TEST_F(PathGateTest, AGateQueuesWhatCanStillStopUntilItGoes) {
  Lay();
  // Cars stop one gap before the gate, at 45. The one at 45.5 is already beyond that and drives
  // on, and the two at 30 and 10 are held.
  auto& source = BoxAt(50, "RB ..");
  const Item& tooNear = CarAt(45.5f);
  const Item& first = CarAt(30);
  const Item& second = CarAt(10);
  // 150 is the same point as 50 on a loop of 100, so registering again for the same box returns
  // the gate that is already there and blocks no car twice.
  const ActiveGate& gate = path->RegisterGate(150, &source);
  EXPECT_EQ(&path->RegisterGate(50, &source), &gate);
  EXPECT_EQ(gate.Blocks.size(), 2);

  RunFor(4);
  EXPECT_NEAR(tooNear.DistanceTraveled(), 85.5f, 0.2f);
  EXPECT_NEAR(first.DistanceTraveled(), 45, kSlack);
  EXPECT_NEAR(second.DistanceTraveled(), 40, kSlack);
  EXPECT_TRUE(first.FrameContext.WaitingForRelease);
  RunFor(6);
  // Free to run, it would be at 145.5. It has come round to the end of the queue instead, where
  // the second car stands at 40, that is 140 on this lap, and stops 5 behind it.
  EXPECT_NEAR(tooNear.DistanceTraveled(), 135, kSlack);

  path->UnregisterGate(50, &source);
  RunFor(1);
  EXPECT_NEAR(first.DistanceTraveled(), 55, 0.2f);
  EXPECT_NEAR(second.DistanceTraveled(), 50, 0.2f);
}

// The long car in flight needs half its extra length behind the landing point, so the queue stops
// that much before the usual 45.
TEST_F(PathGateTest, TheQueueLeavesMoreRoomForALongCarThatIsLanding) {
  Lay();
  auto& source = BoxAt(50, "RB ..");
  auto& cart = MakeItem<ZizoVazaLongItemController>(Red);
  path->NotifyReleaseStarted(&cart, &source);
  path->RegisterGate(50, &source);
  const Item& car = CarAt(30);
  RunFor(3);
  ASSERT_GT(cart.ExtraCenterSpacing(), 0);
  EXPECT_NEAR(car.DistanceTraveled(), 45 - cart.ExtraCenterSpacing(), kSlack);
}

TEST_F(PathGateTest, ADeadlockBreakLetsTheQueueThroughOnce) {
  Lay();
  auto& source = BoxAt(50, "RB ..");
  path->RegisterGate(50, &source);
  // Clearing a gate that blocks nobody does nothing and logs nothing, which is why the log holds a
  // single entry in the end.
  path->ForceClearGateBlocks(50, &source);
  const Item& car = CarAt(40);
  RunFor(1);
  path->ForceClearGateBlocks(50, &source);
  EXPECT_EQ(log.Count("deadlock break on box — releasing 1 blocked cars at gate dist=50.00."), 1);
  EXPECT_EQ(log.Count("deadlock break"), 1);
  RunFor(15);
  // The car was let through at 45 and stops at the same gate a lap later, at 145: the break frees
  // the cars that are blocked at that moment and does not open the gate for good.
  EXPECT_NEAR(car.DistanceTraveled(), 145, kSlack);
}

// Of two gates at one point the older goes first, so the two never wait for each other. A gate
// further on holds a landing if it is closer than the gap of 5: from 46 it is 4 away, from 44 it
// is 6 away, and an extra length of 2 raises the limit to 7. From 51 the gate is behind.
TEST_F(PathGateTest, ALandingWaitsForTheGateJustAheadOrTheOlderOneAtTheSamePoint) {
  Lay();
  auto& older = BoxAt(50, "RB ..", GateDirection::Top);
  auto& younger = BoxAt(50, "RB ..", GateDirection::Bottom);
  path->RegisterGate(50, &older);
  path->RegisterGate(50, &younger);
  EXPECT_FALSE(path->IsLandingHeld(50, &older, 0));
  EXPECT_TRUE(path->IsLandingHeld(50, &younger, 0));
  EXPECT_TRUE(path->IsLandingHeld(46, &younger, 0));
  EXPECT_FALSE(path->IsLandingHeld(44, &younger, 0));
  EXPECT_TRUE(path->IsLandingHeld(44, &younger, 2));
  EXPECT_FALSE(path->IsLandingHeld(51, &younger, 0));
}

// The ranking goes by the fit first: a box set to the colour, then one with a single matching
// colour, then a mixed one that accepts it, then an empty one. The boxes lie at 80, 60, 20 and 40,
// so distance alone would choose differently.
TEST_F(PathRoutingTest, TheBetterMatchBeatsTheShorterWay) {
  Lay();
  Item& car = CarAt(0, Red);
  BoxAt(5, ".. BR");
  EXPECT_EQ(car.AssignedBox(), nullptr);

  const auto& empty = BoxAt(40, ".. ..");
  EXPECT_EQ(car.AssignedBox(), &empty);
  const auto& mixed = BoxAt(20, ".. RB");
  EXPECT_EQ(car.AssignedBox(), &mixed);
  const auto& uniform = BoxAt(60, ".. RR");
  EXPECT_EQ(car.AssignedBox(), &uniform);

  auto& custom = BoxAt(80, ".. ..");
  custom.GetOrAddElement<CustomColorHolder>().Apply(Red);
  // The colour was applied after the box had been registered, so the plan has to be made again by
  // hand.
  path->TriggerRouteAll();
  EXPECT_EQ(car.AssignedBox(), &custom);

  // Locks the box that is reserved for red. The car then has no target at all, although three
  // others would suit it; as long as its colour is covered, that reservation does not bind it.
  custom.GetOrAddElement<CountLocker>().Apply(1);
  Step();
  EXPECT_EQ(car.AssignedBox(), nullptr) << "a colour with a box of its own goes nowhere else";
  car.SetSortColor(Red, true);
  Step();
  EXPECT_NE(car.AssignedBox(), nullptr) << "unless it is covered";
}

// The car at 90 joins first but has 40 to go to the box at 30, and the one at 10 has 20. The
// single free slot goes to the nearer car, and the other is sent on to the box at 60, which has
// three.
TEST_F(PathRoutingTest, TheNearerCarGetsTheLastSlotAndBothPark) {
  Lay();
  const auto& near = BoxAt(30, ".R RR");
  const auto& far = BoxAt(60, ".. .R");
  const Item& behind = CarAt(90, Red);
  const Item& ahead = CarAt(10, Red);
  EXPECT_EQ(ahead.AssignedBox(), &near);
  EXPECT_EQ(behind.AssignedBox(), &far);

  RunFor(10);
  EXPECT_TRUE(near.IsComplete());
  EXPECT_EQ(far.ItemCount(), 2);
  EXPECT_EQ(path->OccupiedCount(), 0);
  EXPECT_TRUE(path->InFlightIn().empty());
}

// The car is 3 from the gate, too close to be stopped, and drives past while the box is releasing.
// Once the gate has gone it needs nearly a whole lap to come back and park, hence the 11 seconds.
TEST_F(PathRoutingTest, ACarRidesPastItsBoxWhileThatIsReleasing) {
  Lay();
  auto& box = BoxAt(30, ".. RR");
  const Item& car = CarAt(27, Red);
  path->RegisterGate(path->EntryDistFor(&box), &box);
  RunFor(1);
  EXPECT_TRUE(car.IsOnPath());
  path->UnregisterGate(path->EntryDistFor(&box), &box);
  RunFor(11);
  EXPECT_EQ(box.ItemCount(), 3);
}

// Two R wait in a box for four, so one red car is not enough and two are. The blue car spoils the
// forecast first because it is in flight and then because its target is the extra holder, which
// does not finish a set.
TEST_F(PathRoutingTest, AWinIsForeseenOnlyWhenEveryCarIsAccountedFor) {
  Lay();
  BoxAt(50, ".. RR");
  BoxAt(70, ".. ..", GateDirection::Top, true);
  CarAt(10, Red);
  EXPECT_FALSE(path->WillWinAfterRouting()) << "the box stays one short";
  CarAt(0, Red);
  EXPECT_TRUE(path->WillWinAfterRouting());

  Item& stray = MakeItem(Blue);
  path->NotifyReleaseStarted(&stray, nullptr);
  EXPECT_FALSE(path->WillWinAfterRouting()) << "a car has yet to land";
  path->TryAddItem(stray, 20, nullptr);
  path->NotifyReleaseFinished(&stray);
  EXPECT_FALSE(path->WillWinAfterRouting()) << "it is bound for the extra holder";

  // With this flag set and the rush on, the blue car no longer stands in the way of the forecast.
  stray.GetOrAddElement<FlagElement>().clearable = true;
  ZizoVazaWinRushState::Activate(2);
  path->TriggerRouteAll();
  EXPECT_TRUE(path->WillWinAfterRouting());
}

TEST_F(PathRoutingTest, NoPlanIsMadeUnderABoosterOrForALevelThatIsGone) {
  Lay();
  auto& box = BoxAt(50, ".. RR");
  int plans = 0;
  // Connected after the box was placed, so that plans made while setting up are not counted.
  path->OnRoutingComplete.Connect(this, [&plans] { ++plans; });
  box.NotifyPostRelease();
  EXPECT_EQ(plans, 1);

  ZizoVazaGamePlayManager::IsBoosterActive = true;
  box.NotifyPostRelease();
  // Switched off again before the path is destroyed, so that the last call tests the missing path
  // alone and not the booster once more. The box outlives the path and may still report a release.
  ZizoVazaGamePlayManager::IsBoosterActive = false;
  path->GetNode().Destroy();
  box.NotifyPostRelease();
  EXPECT_EQ(plans, 1);
}

TEST_F(PathLossTest, OnlyAFullRunningPathWithNoReleaseAndNoWayOutIsLost) {
  // Looks at a single step and resets the count first, so the same path can be tested again after
  // each change.
  const auto isLost = [this] {
    losses = 0;
    Step();
    return losses > 0;
  };
  Lay({.capacity = 3});
  // A long car takes two of the three places, so the path is not full until the second car
  // arrives. Neither finds a place here, as the box holds red and blue.
  auto& box = BoxAt(50, ".. RB");
  CarAt<ZizoVazaLongItemController>(0, Yellow);
  EXPECT_FALSE(isLost());
  CarAt(60, Yellow);
  EXPECT_TRUE(isLost());

  path->Pause();
  EXPECT_FALSE(isLost());
  path->Resume();
  path->RegisterGate(50, &box);
  EXPECT_FALSE(isLost());
  path->UnregisterGate(50, &box);
  EXPECT_TRUE(isLost());
  // An empty box takes any colour and so gives the cars a way out, even though none has parked
  // yet.
  BoxAt(90, ".. ..");
  EXPECT_FALSE(isLost());
}

// A car may not return to the box it came from for about the first second. The path is full with
// this one car and nothing is assigned to it in that time, yet the return to come counts as a way
// out. It then needs about a lap to get back to 50 and park.
TEST_F(PathLossTest, ACarThatWaitsToGoBackToItsSourceIsNoJam) {
  Lay({.capacity = 1});
  auto& source = BoxAt(50, ".. RR");
  const Item& car = CarAt(50, Red, &source);
  RunFor(0.9f);
  EXPECT_EQ(car.AssignedBox(), nullptr);
  RunFor(0.2f);
  EXPECT_EQ(car.AssignedBox(), &source);
  RunFor(11);
  EXPECT_EQ(source.ItemCount(), 3);
  EXPECT_EQ(losses, 0);
}

}  // namespace
}  // namespace zv
