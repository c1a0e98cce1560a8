/*
 * Registers probes with the update service and checks how often each kind of module is called, and
 * with how much time. A probe records what it receives in three lists, one for each interface. The
 * frames are stepped by hand, so the passes can be predicted exactly.
 */
#include "core/time/time_update_service.h"

#include <gmock/gmock.h>

#include "core/messenger/world_messenger.h"
#include "core/time/new_day_message.h"
#include "support/platform_test.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

struct Probe : Tracked, IUpdatePerFrame, IUpdateInGameTime, IUpdateRealTime {
  void UpdatePerFrame(float deltaTime) override { frames.push_back(deltaTime); }
  void UpdateInGameTime(float deltaTime) override { steps.push_back(deltaTime); }
  void UpdateRealTime(float deltaTime) override {
    seconds.push_back(deltaTime);
    // The hook runs inside the service's pass, which lets a test change the registrations midway
    // through it.
    if (onSecond) onSecond();
  }

  std::vector<float> frames, steps, seconds;
  Action onSecond;
};

using TimeUpdateServiceTest = PlatformTest;

TEST_F(TimeUpdateServiceTest, InGameModulesGetAllTheTimeCollected) {
  Probe probe;
  TimeUpdateService::RegisterUpdateInGameTime(&probe);
  // The second registration adds nothing; otherwise each step would be recorded twice.
  TimeUpdateService::RegisterUpdateInGameTime(&probe);
  // Passes fall at 0.3 and 0.6 seconds, once a quarter second has been collected, and 0.1 is left
  // over. With the next 0.1 and the long 3, that makes 3.2.
  for (int i = 0; i < 7; ++i) engine.Step(0.1f);
  EXPECT_THAT(probe.steps, ElementsAre(FloatEq(0.3f), FloatEq(0.3f)));

  // A long frame is one pass with all of its time, not a pass per quarter second.
  probe.steps.clear();
  engine.Step(0.1f);
  engine.Step(3);
  EXPECT_THAT(probe.steps, ElementsAre(FloatEq(3.2f)));
}

TEST_F(TimeUpdateServiceTest, APausedGameStopsOnlyInGameModules) {
  Probe probe;
  TimeUpdateService::RegisterUpdatePerFrame(&probe);
  TimeUpdateService::RegisterUpdateInGameTime(&probe);
  TimeUpdateService::RegisterUpdateRealTime(&probe);
  Time::SetScale(0);
  Step(130);
  // Per-frame modules are still called at scale 0, but with a time of 0.
  EXPECT_EQ(probe.frames, std::vector<float>(130, 0));
  EXPECT_THAT(probe.steps, ElementsAre());
  EXPECT_THAT(probe.seconds, ElementsAre(1, 1));
}

TEST_F(TimeUpdateServiceTest, ModulesMayThrowLeaveJoinAndDieDuringAPass) {
  Probe thrower, leaver, joiner;
  auto doomed = std::make_unique<Probe>();
  thrower.onSecond = [] { throw std::runtime_error("boom"); };
  leaver.onSecond = [&] {
    TimeUpdateService::RemoveUpdateRealTime(&leaver);
    TimeUpdateService::RegisterUpdateRealTime(&joiner);
    // The doomed probe comes later in this same pass and must not be called any more.
    doomed.reset();
  };
  doomed->onSecond = [] { FAIL(); };
  for (Probe* probe : {&thrower, &leaver, doomed.get()}) TimeUpdateService::RegisterUpdateRealTime(probe);
  RunFor(3.5f);
  // There are passes at 1, 2 and 3 seconds: the thrower fails in all three, the leaver sees the
  // first, and the joiner the last two.
  EXPECT_EQ(log.TakeUncaught().size(), 3u);
  EXPECT_EQ(leaver.seconds.size(), 1u);
  EXPECT_EQ(joiner.seconds.size(), 2u);
}

TEST_F(TimeUpdateServiceTest, ANewDayGoesOutOnTheFirstPassAndAtMidnight) {
  Time::PinDeviceClock(static_cast<double>(DateTime(2026, 3, 1, 23, 59, 50).UnixSeconds()));
  Probe owner;
  int days = 0;
  WorldMessenger::Sub<NewDayMessage>(&owner, [&days] { ++days; });
  TimeUpdateService::Instance();
  RunFor(0.9f);
  EXPECT_EQ(days, 0);
  // The first pass comes between 0.9 and 7.9 seconds, still before midnight; the next stretch ends
  // at 14.9, past it.
  RunFor(7);
  EXPECT_EQ(days, 1);
  RunFor(7);
  EXPECT_EQ(days, 2);
}

}  // namespace
}  // namespace zv
