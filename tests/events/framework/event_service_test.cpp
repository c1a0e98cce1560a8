/*
 * Runs the event services against an in-memory config and record and checks when their seasons
 * start, roll over and end. Probe supplies the overrides over either base service and writes each
 * season hook into a string, which the tests read back with Turns. Scheduled seasons follow the
 * rows set by Schedule, while a local one lasts for the configured duration from its opening. Time
 * passes through Skip, which moves the clock and then lets the services run briefly so that they
 * can react.
 */
#include "campaign/level/campaign_data_repository.h"
#include "core/time/time_service.h"
#include "events/framework/event_data_repository.h"
#include "events/framework/local_event_service.h"
#include "events/framework/old_user_unlock_rule.h"
#include "events/framework/schedule_event_service.h"
#include "events/schedule/event_schedule_service.h"
#include "playerdata/context/player_data_context.h"
#include "ui/shared_ui_test.h"

namespace zv {
namespace {

// The getters read the fields on each call, so a test can change the config under a running
// service.
struct Config : IEventConfig, IOldUserUnlockConfig {
  int LevelUnlock() const override { return level; }
  int EventDuration() const override { return duration; }
  int Interval() const override { return 600; }
  int LevelUnlockOldUser() const override { return oldUserGap; }

  int level = 1;
  int duration = 3600;
  int oldUserGap = 0;
};

// Keeps the season record and the old-user state in memory. The latter has three states in
// pending: empty is not checked yet, true is waiting for the higher level, false is settled.
struct Repository : IEventDataRepository, IOldUserUnlockData {
  bool IsUnlockEvent() const override { return record.IsUnlockEvent; }
  DateTime TimeStartEvent() const override { return record.TimeStartEvent; }
  DateTime LegacyEventEndTime() const override { return record.LegacyEventEndTime; }
  bool IsMigratedLiveOps() const override { return record.IsMigratedLiveOps; }
  void StartEvent(DateTime start) override { record.StartEvent(start); }
  void SetLiveOpsMigrated(DateTime end) override {
    record.LegacyEventEndTime = end;
    record.IsMigratedLiveOps = true;
  }
  bool IsOldUserChecked() const override { return pending.has_value(); }
  // An empty optional compares unequal to true, so an unchecked player does not count as pending.
  bool IsOldUserPending() const override { return pending == true; }
  int OldUserUnlockLevel() const override { return oldUserLevel; }
  void MarkOldUserChecked(bool isPending) override { pending = isPending; }
  void ResolveOldUser(int level) override {
    pending = false;
    oldUserLevel = level;
  }

  BasePlayerEventComponent record;
  std::optional<bool> pending;
  int oldUserLevel = 0;
};

/// Notes the turns of its seasons.
template <class Base>
struct Probe : Base {
  void LoadData() override {}
  const IEventConfig& EventConfig() const override { return config; }
  IEventDataRepository& EventData() const override { return data; }
  void OnEndEventLastSeason() override { turns += "books "; }
  void OnNewSeasonEventStarted(bool rolledOver) override { turns += rolledOver ? "rolled " : "new "; }
  void OnUpdateEvent(float) override {}
  void OnEventEnded() override { turns += "ended "; }
  // Hands over the notes and clears them, so each expectation sees only the turns since the one
  // before.
  std::string Turns() { return std::exchange(turns, {}); }

  Config config;
  // Mutable because EventData is const and yet returns a reference through which the record is
  // changed.
  mutable Repository data;
  std::string turns;
};

struct ScheduledProbe : Probe<ScheduleEventService> {
  // Must match the row name in Schedule, or the service would find no window of its own.
  LiveOpsEventType EventType() const override { return LiveOpsEventType::black_friday; }
};

/// It is Monday the 5th, 10:00.
class EventServiceTest : public SharedUiTest {
 protected:
  // Days are weekdays counted from Monday as 1, and both hours are 0: a start on day 5 is Friday
  // at midnight.
  static void Schedule(int startDay, int endDay) {
    EventScheduleService::SetRows({{"black_friday", true, startDay, 0, endDay, 0}});
  }
  void Skip(TimeSpan span) { Drive(fmt::format("clock +{}\nwait 0.6", span.TotalSeconds())); }

  ScheduledProbe event;
};

TEST_F(EventServiceTest, EachWindowIsOneSeasonAndNoneTurnsDuringASaveConflict) {
  Schedule(1, 1);
  event.Initialize().Forget();
  Settle();
  // The closing of the last season is called before a new one even when there was none before.
  EXPECT_EQ(event.Turns(), "books new ");
  EXPECT_EQ(event.data.TimeStartEvent(), DateTime(2026, 1, 5));

  event.SetState(ServiceState::PENDING);
  // A whole week goes by, into the next Monday's window, and yet no turn is taken while the
  // service is pending.
  Skip(TimeSpan::FromDays(7));
  EXPECT_EQ(event.Turns(), "");
  event.SetState(ServiceState::INITIALIZED);
  Settle();
  // The missed turn is made up once, as a roll from one season into the next.
  EXPECT_EQ(event.Turns(), "books rolled ");

  // It is Monday the 12th, so moving the window to Wednesday leaves the running season outside it
  // and ends it at once.
  Schedule(3, 4);
  RunFor(1);
  EXPECT_EQ(event.Turns(), "ended ");
  EXPECT_EQ(event.GetTimeRemaining(), TimeSpan::Zero());
}

TEST_F(EventServiceTest, ASeasonFromBeforeTheScheduleEndsADayBeforeTheFirstWindow) {
  event.config.duration = 7 * 86400;
  event.data.StartEvent(DateTime(2026, 1, 4));
  // With no schedule to go by, the old season keeps its own end: the 4th plus seven days is the
  // 11th.
  EventScheduleService::SetFailedState(EventScheduleState::failed);
  event.Initialize().Forget();
  EXPECT_FALSE(event.data.IsMigratedLiveOps());
  EXPECT_EQ(event.EventEndTime(), DateTime(2026, 1, 11));

  Schedule(5, 6);
  event.Initialize().Forget();
  Settle();
  // The first window opens on Friday the 9th, and the day kept free before it cuts the season
  // short to the 8th.
  EXPECT_EQ(event.EventEndTime(), DateTime(2026, 1, 8));
  // Lands on the 8th at 10:00, after the end but before the window; the next day is inside it.
  Skip(TimeSpan::FromDays(3));
  EXPECT_EQ(event.Turns(), "ended ");
  Skip(TimeSpan::FromDays(1));
  EXPECT_EQ(event.Turns(), "books new ");
}

TEST_F(EventServiceTest, APlayerPastTheLevelWaitsAndThenKeepsTheEvent) {
  CampaignDataRepository& campaign = PlayerDataContext::CampaignData();
  campaign.SetLevel(30);
  event.config.level = 10;
  event.config.oldUserGap = 5;
  Schedule(1, 3);
  event.Initialize().Forget();
  // The player is already past level 10, so the gap of 5 is added to the current level: 30 + 5.
  EXPECT_EQ(event.LevelUnlock(), 35);
  EXPECT_FALSE(event.IsOpenEvent());

  campaign.SetLevel(35);
  // No time is run in between: the level change itself opens the season.
  EXPECT_EQ(event.Turns(), "books new ");
  campaign.SetLevel(9);
  EXPECT_TRUE(event.IsOpenEvent());
  // A negative level switches the event off, even for a player who had unlocked it.
  event.config.level = -1;
  EXPECT_FALSE(event.IsUnlock());
}

TEST_F(EventServiceTest, ALocalSeasonReopensOnlyWhenAskedAfterItsInterval) {
  Probe<LocalEventService> local;
  local.Initialize().Forget();
  EXPECT_EQ(local.EventEndTime(), TimeService::CurrentTime().AddHours(1));
  Settle();
  // The season of 3600 seconds has ended, but its interval of 600 has not passed, so the check
  // below opens nothing.
  Skip(TimeSpan::FromMinutes(61));
  local.CheckOpenEvent();
  EXPECT_EQ(local.Turns(), "books new ended ");

  Skip(TimeSpan::FromMinutes(10));
  // Now 71 minutes in, past the 60 + 10 needed, and still closed until CheckOpenEvent is called.
  EXPECT_FALSE(local.IsOpenEvent());
  local.CheckOpenEvent();
  EXPECT_EQ(local.Turns(), "books new ");
}

}  // namespace
}  // namespace zv
