/*
 * Drives the game clock from the Date header of a local HTTP server and checks the offset, the
 * hourly resync, the day and week turns and the countdown texts. AnswerWith sets what the server
 * says next, a sync turns it into an offset, and Lead reads that offset back as game time minus
 * device time. The offset and the developer's CheatTime are static state, so the fixture resets
 * them around each test.
 */
#include "core/time/time_service.h"

#include "core/time/time_extension.h"
#include "core/time/time_sync_service.h"
#include "platform/outside_world.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"

namespace zv {
namespace {

const DateTime kDeviceStart(2026, 3, 1, 7, 58, 20);

/// A device whose time server is a real one.
class ServerTimeTest : protected LoopbackServer, public PlatformTest {
 protected:
  // The handler reads reply when a request arrives, because reply is constructed after both bases.
  // The server base comes first so that Address() is known for the configuration.
  ServerTimeTest()
      : LoopbackServer([this](const WebRequest&) { return reply; }),
        PlatformTest(fmt::format(R"({{"timeUrl": "{}"}})", Address())) {
    TimeSyncService::Instance() = {};
    Time::PinDeviceClock(static_cast<double>(kDeviceStart.UnixSeconds()));
  }
  ~ServerTimeTest() override {
    TimeSyncService::Instance() = {};
    TimeService::CheatTime = 0;
  }

  void AnswerWith(DateTime time) { reply = {.status = 200, .headers = {{"Date", time.ToHttpDate()}}}; }
  static double Lead() { return (TimeService::CurrentTime() - TimeService::DeviceTime()).TotalSeconds(); }

  WebResponse reply;
};

TEST_F(ServerTimeTest, TheClockFollowsTheDateHeaderAndAResumeLeavesItAlone) {
  AnswerWith(kDeviceStart.AddSeconds(100));
  ASSERT_TRUE(Await(TimeService::LoadSyncTimeServer()));
  EXPECT_EQ(Requests().at(0).method, HttpMethod::Head);
  const double lead = Lead();
  // The header carries whole seconds and the exchange takes time, hence the tolerance.
  EXPECT_NEAR(lead, 100, 3);

  AnswerWith(kDeviceStart.AddDays(1));
  const Task<> resume = TimeService::SyncTimeServer();
  // A sync is already under way, so this second call is done at once and sends nothing; the
  // request count stays at 2.
  EXPECT_TRUE(TimeService::SyncTimeServer().IsDone());
  Await(resume);
  EXPECT_EQ(Requests().size(), 2u);
  // The resume updates the server time but not the offset of the running clock.
  EXPECT_EQ(Lead(), lead);
  EXPECT_NEAR((TimeService::GetServerUtcNow() - kDeviceStart.AddDays(1)).TotalSeconds(), 0, 3);
}

TEST_F(ServerTimeTest, AFailedSyncKeepsTheLastOffset) {
  TimeSyncService::Instance().ServerTimeDeltaInSeconds = 7;
  // A wrong status with a good date, a good status with an unreadable date, and silence must each
  // leave the planted 7 seconds.
  const WebResponse failures[] = {{.status = 404, .headers = {{"Date", kDeviceStart.ToHttpDate()}}},
                                  {.status = 200, .headers = {{"Date", "soon"}}},
                                  NeverAnswer()};
  for (const WebResponse& failure : failures) {
    reply = failure;
    // The wait is a little longer than the timeout, so that the silent case can end by itself.
    EXPECT_FALSE(Await(TimeService::LoadSyncTimeServer(), TimeSyncService::TIME_OUT + 0.1f));
    EXPECT_EQ(Lead(), 7);
  }
  EXPECT_EQ(log.Count("<color=red>"), 3);
}

TEST_F(ServerTimeTest, ResyncsOnlyAfterAnHourOfTheGameClock) {
  AnswerWith(kDeviceStart);
  Await(TimeService::LoadSyncTimeServer());
  const DateTime synced = TimeSyncService::Instance().LastTimeUpdateTime;
  // Ten seconds short of the hour, the check sends no request, and the count stays at 1.
  TimeService::CheatTime = 3590;
  TimeService::CheckUpdateSyncTimeServer();
  RunFor(0.5f);
  EXPECT_EQ(Requests().size(), 1u);

  TimeService::CheatTime = 3600;
  TimeService::CheckUpdateSyncTimeServer();
  // The end of this sync is seen by its new time stamp.
  Await(AsTask(WaitUntil([synced] { return TimeSyncService::Instance().LastTimeUpdateTime != synced; })));
  EXPECT_EQ(Requests().size(), 2u);
}

TEST_F(ServerTimeTest, OnlyAPositiveDeveloperOffsetMovesTheDay) {
  TimeSyncService::Instance().ServerTimeDeltaInSeconds = 120;
  TimeService::CheatTime = -3600;
  // The negative offset is ignored, so the 120 seconds from the server stand alone.
  EXPECT_EQ(TimeService::CurrentTime(), kDeviceStart.AddSeconds(120));
  EXPECT_FALSE(TimeService::IsOnNewDay(DateTime(2026, 3, 1)));
  EXPECT_FALSE(TimeService::IsOnNewWeek(DateTime(2026, 2, 23)));

  TimeService::CheatTime = 86400;
  // One day on it is Monday, 2 March. The stored 23:59 is about eight hours back, so the date
  // decides and not a span of 24 hours.
  EXPECT_TRUE(TimeService::IsOnNewDay(DateTime(2026, 3, 1, 23, 59)));
  EXPECT_TRUE(TimeService::IsOnNewWeek(DateTime(2026, 2, 23, 23, 59)));
}

TEST(TimeServiceTest, TheNextWeekdayIsNeverToday) {
  const DateTime saturday(2026, 1, 3, 10, 30);
  // Asked for Saturday on a Saturday, the result is a full week away, with the time of day kept.
  EXPECT_EQ(TimeService::GetLocalTimeNextDayOfWeek(saturday, DayOfWeek::Saturday), saturday.AddDays(7));
  EXPECT_EQ(TimeService::GetLocalTimeNextDayOfWeek(saturday, DayOfWeek::Sunday), saturday.AddDays(1));
}

TEST(TimeExtensionTest, CountdownTexts) {
  // Days appear from 24 hours on and when asked for: 51 hours give 2d3h, or else 51:04:05. Hours
  // appear once there are some, even with showHours off, as 24h0m shows.
  const struct {
    int hours, minutes, seconds;
    bool showDays, showHours;
    const char *full, *brief, *words;
  } cases[] = {
      {0, 0, 30, false, true, "00:30", "0h0m", "0m30s"},      {0, 5, 30, false, true, "05:30", "0h5m", "0h5m"},
      {0, 45, 10, false, false, "45:10", "45:10", "45m10s"},  {1, 2, 3, true, false, "01:02:03", "1h2m", "1h2m"},
      {51, 4, 5, true, true, "2d3h", "2d3h", "2d3h"},         {51, 4, 5, false, true, "51:04:05", "51h4m", "51h4m"},
      {24, 0, 9, false, false, "24:00:09", "24h0m", "24h0m"},
  };
  for (const auto& c : cases) {
    const TimeSpan span = TimeSpan::FromSeconds(c.hours * 3600 + c.minutes * 60 + c.seconds);
    EXPECT_EQ(TimeExtension::ToStringForDisplay(span, c.showDays), c.full);
    EXPECT_EQ(TimeExtension::ToStringForDisplayShort(span, c.showDays, c.showHours), c.brief);
    EXPECT_EQ(TimeExtension::ToStringForDisplayText(span, c.showDays, c.showHours), c.words);
  }
}

}  // namespace
}  // namespace zv
