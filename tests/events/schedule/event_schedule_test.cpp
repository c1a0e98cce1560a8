/*
 * Checks event schedules on two levels. The first tests hand rows, a moment or a text straight to
 * EventScheduleUtils, so their results depend on no clock and no back end. The fixture tests go
 * through the loaded state instead: they write or switch the schedule document, await
 * LoadAllAsync, and then ask the service or EventScheduleWindow what it holds. That order matters,
 * because the answers come from the last load.
 */
#include <algorithm>

#include "core/log/log_helper.h"
#include "engine/serial/json.h"
#include "events/schedule/event_schedule_service.h"
#include "events/schedule/event_schedule_tag.h"
#include "events/schedule/event_schedule_window.h"
#include "playerdata/cloud/firebase_service.h"
#include "support/engine_test.h"
#include "ui/shared_ui_test.h"

namespace zv {
namespace {

/// The 4th is a Sunday.
DateTime January(int day, int hour) { return {2026, 1, day, hour}; }

// Days count from Sunday as 0, so Weekly(6, 20, 1, 4) runs from Saturday 20:00 to Monday 04:00
// UTC. An end that is not later in the week than the start falls in the following week: Weekly(1,
// 0, 1, 0) lasts seven full days.
EventScheduleData Weekly(int startDay, int startHour, int endDay, int endHour) {
  return {.StartDayOfWeek = startDay, .StartHourUtc = startHour, .EndDayOfWeek = endDay, .EndHourUtc = endHour};
}
EventScheduleData Fixed(std::string start, std::string end) {
  return {.StartTimeUtc = std::move(start), .EndTimeUtc = std::move(end)};
}

// A window includes its start and excludes its end: the weekend row is open on the 3rd at 20:00
// and closed on the 5th at 04:00. The next start is strictly later than now, so at the opening
// hour it is already the 10th.
TEST(EventScheduleUtils, FindsTheActiveWindowAndTheNextStart) {
  // Hours past 23 carry over: day 7 at hour 30 is Sunday the 4th plus 30 hours, Monday the 5th at
  // 06:00. Where windows overlap, the latest start wins and a tie goes to the earlier row, which
  // is why the last case ends on the 5th and not the 6th. Its next start is the earliest among the
  // rows, Friday the 9th.
  const struct {
    const char* name;
    EventScheduleRows rows;
    DateTime now;
    std::optional<EventWindow> window;
    // Empty when no row starts after now, as with a fixed window that is already open.
    std::optional<DateTime> next;
  } cases[]{
      {"over the weekend", {Weekly(6, 20, 1, 4)}, January(4, 10), {{January(3, 20), January(5, 4)}}, January(10, 20)},
      {"at the start", {Weekly(6, 20, 1, 4)}, January(3, 20), {{January(3, 20), January(5, 4)}}, January(10, 20)},
      {"at the end", {Weekly(6, 20, 1, 4)}, January(5, 4), {}, January(10, 20)},
      {"nearly a week", {Weekly(1, 10, 1, 8)}, January(12, 7), {{January(5, 10), January(12, 8)}}, January(12, 10)},
      {"a whole week", {Weekly(1, 0, 1, 0)}, January(7, 0), {{January(5, 0), January(12, 0)}}, January(12, 0)},
      {"overflowing", {Weekly(7, 30, 2, 0)}, January(5, 7), {{January(5, 6), January(6, 0)}}, January(12, 6)},
      {"fixed",
       {Fixed("2026-01-02", "2026-01-06T02:00:00+02:00")},
       January(4, 0),
       {{January(2, 0), January(6, 0)}},
       {}},
      {"fixed, to come", {Fixed("2026-01-08 12:00", "2026-01-09")}, January(4, 0), {}, January(8, 12)},
      {"inert", {Fixed("2026-01-09", "2026-01-08"), Fixed("soon", "2026-01-09")}, January(4, 0), {}, {}},
      {"the later start, then the first row",
       {Weekly(5, 0, 3, 0), Weekly(6, 0, 1, 0), Weekly(6, 0, 2, 0)},
       January(4, 0),
       {{January(3, 0), January(5, 0)}},
       January(9, 0)},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(EventScheduleUtils::TryGetActiveWindow(test.rows, test.now), test.window) << test.name;
    EXPECT_EQ(EventScheduleUtils::TryGetNextStart(test.rows, test.now), test.next) << test.name;
  }
}

TEST(EventScheduleUtils, ReadsTheTimesThatOperatorsWrite) {
  const DateTime tenPast = DateTime(2026, 1, 5, 10, 7, 30);
  // Slashed dates are read month first, so 13/05/2026 is refused. Offsets are converted to UTC:
  // 12:07:30 +02:00 and 05:07:30 -0500 both give 10:07:30. Text left over after a valid time
  // refuses the whole string.
  const std::pair<const char*, std::optional<DateTime>> cases[]{
      {"2026-01-05T10:07:30Z", tenPast},
      {"Mon, 05 Jan 2026 10:07:30 GMT", tenPast},
      {"01/05/2026 10:07:30", tenPast},
      {" 1/5/2026 10:07:30 AM ", tenPast},
      {"1/5/2026 10:07:30 PM", tenPast.AddHours(12)},
      {"1/5/2026 12:00 AM", January(5, 0)},
      {"2026/01/05 10:07:30", tenPast},
      {"2026-1-5 10:07:30.5", tenPast.AddMilliseconds(500)},
      {"January 5, 2026", January(5, 0)},
      {"Monday, 05 January 2026 10:07:30", tenPast},
      {"5 Jan 2026 12:07:30 +02:00", tenPast},
      {"01/05/2026 05:07:30 -0500", tenPast},
      {"1/5/26", January(5, 0)},
      {"01/05/2026 10:07:30 UTC", tenPast},
      {"13/05/2026", std::nullopt},
      {"02/30/2026", std::nullopt},
      {"1/5/2026 24:00", std::nullopt},
      {"1/5/2026 13:00 PM", std::nullopt},
      {"January 2026", std::nullopt},
      {"1/5/2026 10:07 tomorrow", std::nullopt},
      {"soon", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, time] : cases) EXPECT_EQ(EventScheduleUtils::TryParseUtc(text), time) << text;
}

using EventScheduleTest = SharedUiTest;

TEST_F(EventScheduleTest, ANewBackEndSchedulesEveryEventInBothDocuments) {
  for (const LiveOpsEventType type : EnumValues<LiveOpsEventType>()) {
    EXPECT_TRUE(EventScheduleWindow::TryGetNextStart(type)) << NameOf(type);
  }
  EXPECT_FALSE(EventScheduleWindow::TryGetWindow(LiveOpsEventType::black_friday));
  // Samples 168 hours, from Sunday the 4th at 00:00 to Saturday the 10th at 23:00. The moment is
  // passed in, so the game clock need not move.
  for (int hour = 0; hour < 7 * 24; ++hour) {
    const DateTime now = January(4, 0).AddHours(hour);
    const auto open = [now](LiveOpsEventType type) {
      // Null when the service has no rows for the type, which counts as closed here.
      const EventScheduleRows* rows = EventScheduleService::TryGet(type);
      return rows && EventScheduleUtils::TryGetActiveWindow(*rows, now);
    };
    EXPECT_TRUE(std::ranges::any_of(EnumValues<LiveOpsEventType>(), open)) << "nothing open at hour " << hour;
  }

  EventScheduleTag::SetUseServerTest(1);
  Await(EventScheduleService::LoadAllAsync());
  for (const LiveOpsEventType type : EnumValues<LiveOpsEventType>()) {
    EXPECT_TRUE(EventScheduleWindow::TryGetWindow(type)) << NameOf(type);
  }
}

TEST_F(EventScheduleTest, TellsAMissingScheduleFromAFailedOne) {
  using enum EventScheduleState;
  const DocumentReference document = FirebaseService::GetDocument("server_admin", "event_live_ops");
  // Reloads before reading the state, so each call reflects the document as it stands now.
  const auto load = [this] {
    Await(EventScheduleService::LoadAllAsync());
    return EventScheduleService::GetState(LiveOpsEventType::boat_race);
  };
  // A null entry is skipped and "2" is accepted as the number of boat_race. Names match by exact
  // case, and an entry without "enable" does not count, so the second document leaves boat_race
  // missing. An "events" value that is not a list is a failure, while an absent one is merely
  // missing.
  const std::pair<const char*, EventScheduleState> cases[]{
      {R"({"events": [null, {"event_type": "2", "enable": true}]})", loaded},
      {R"({"events": [{"event_type": "Boat_Race", "enable": true}, {"event_type": "boat_race"}]})", missing},
      {R"({"events": "none"})", failed},
      {"{}", missing},
  };
  for (const auto& [json, state] : cases) {
    Await(document.Set(ParseJson(json)));
    EXPECT_EQ(load(), state) << json;
  }
  {
    // Lives for this block, so the counts below cover a single load.
    const LogCapture log;
    LogHelper::ShowLog = true;
    Await(document.Set(ParseJson(R"({"events": [{"event_type": "9", "enable": true}]})")));
    EXPECT_EQ(load(), missing);
    EXPECT_EQ(log.Count("[EventSchedule] Unknown event type: 9"), 1) << "a number that names no type is no type";
    EXPECT_EQ(log.Count("[EventSchedule] Loaded schedules: 0"), 1);
  }
  Await(document.Delete());
  EXPECT_EQ(load(), missing);
  // The document is still deleted here; losing the connection is what turns missing into failed.
  Drive("offline on");
  EXPECT_EQ(load(), failed);
}

}  // namespace
}  // namespace zv
