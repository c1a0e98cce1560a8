/*
 * Builds notification schedules from rows, common rules and a player's state at a fixed moment,
 * then follows the service through a running game. Pausing schedules entries and saves their ids
 * and times, resuming cancels them, and the next start reports from the saved lists what fired or
 * was tapped. The last two tests cover when the permission is asked for, which depends on whether
 * the remote config holds a rule for it.
 */
#include "campaign/campaign_test.h"
#include "commerce/notifications/mobile_notification_service.h"
#include "commerce/notifications/notification_data_repository.h"
#include "commerce/notifications/notification_schedule.h"
#include "engine/values/text.h"
#include "platform/notifications/notification_center.h"
#include "playerdata/context/player_data_context.h"
#include "support/record_fixture.h"
#include "ui/settings/setting_data_repository.h"

namespace zv {
namespace {

using enum MobileNotificationType;

/// A Monday.
const DateTime kNow{2026, 1, 5, 17};

/// The days of the month and the hours, as in "05@20 06@20".
std::string When(const std::vector<MobileNotificationData>& rows, const NotificationState& state,
                 const MobileNotificationCommonCsv& rules = {}) {
  std::vector<std::string> times;
  for (const auto& entry : BuildNotificationSchedule(rows, rules, state))
    times.push_back(entry.timeNoti.Format("dd@HH"));
  return Join(times, " ");
}

TEST(NotificationScheduleTest, EachKindFiresWhenItsStateCallsForIt) {
  // Level 18 is already outside the progression row from 15 to 18, whose upper end does not count.
  const NotificationState idle{.now = kNow, .level = 18};
  const NotificationState busy{.now = kNow,
                               .level = 15,
                               .heartsFullIn = TimeSpan::FromHours(1),
                               .season = {{.endsIn = TimeSpan::FromDays(9), .halfWayIn = TimeSpan::FromDays(2)}},
                               .awaitsWinStreak = true,
                               .hasStreakToKeep = true};
  // Hours away count from 17:00. For a 20:00 row, three hours end exactly at 20:00 and today still
  // serves, while four end at 21:00 and push it to tomorrow; looped, it fills seven days. A weekly
  // row never uses today, even with 22:00 still ahead, and 20 hours away skip Tuesday at 9:00 for
  // the week after. A new battle pass is announced at the season's end, nine days on, or after the
  // hours away if that is later: 240 hours give the 15th.
  const struct {
    MobileNotificationData row;
    const char* whenBusy;
    // Falls back to the busy text, so a row that ignores the state needs only one.
    const char* whenIdle = whenBusy;
  } cases[] = {
      {{.notificationType = TIME_OF_DAY, .param1 = 20, .timeAfk = 3}, "05@20"},
      {{.notificationType = TIME_OF_DAY, .param1 = 20, .timeAfk = 4, .isLoop = true},
       "06@20 07@20 08@20 09@20 10@20 11@20 12@20"},
      {{.notificationType = INACTIVITY, .timeAfk = 24}, "06@17"},
      {{.notificationType = HEART_FULL}, "05@18", ""},
      {{.notificationType = LEVEL_PROGRESSION, .param1 = 15, .param2 = 18, .timeAfk = 2}, "05@19", ""},
      {{.notificationType = DAY_IN_WEEK, .param1 = 22, .param2 = 1}, "12@22"},
      {{.notificationType = DAY_IN_WEEK, .param1 = 9, .param2 = 2, .timeAfk = 20, .isLoop = true}, "13@09 20@09"},
      {{.notificationType = BATTLE_PASS_NEW, .timeAfk = 2}, "14@17", ""},
      {{.notificationType = BATTLE_PASS_NEW, .timeAfk = 240}, "15@17", ""},
      {{.notificationType = BATTLE_PASS_PROGRESS, .timeAfk = 2}, "05@19", ""},
      {{.notificationType = BATTLE_PASS_TIME_RUNNING_OUT}, "07@17", ""},
      {{.notificationType = WIN_STREAK_NEW, .timeAfk = 2}, "05@19", ""},
      {{.notificationType = WIN_STREAK_PROGRESS, .timeAfk = 2}, "05@19", ""},
      {{.notificationType = static_cast<MobileNotificationType>(42)}, ""},
  };
  for (const auto& [row, whenBusy, whenIdle] : cases) {
    EXPECT_EQ(When({row}, busy), whenBusy) << NameOf(row.notificationType);
    EXPECT_EQ(When({row}, idle), whenIdle) << NameOf(row.notificationType);
  }
  const MobileNotificationData goal{
      .notificationType = LEVEL_PROGRESSION, .titleKey = "{0} to {1}", .param2 = 18, .param3 = "races"};
  // The first placeholder is the distance to the goal, 18 - 15 = 3, and the second is param3.
  EXPECT_EQ(BuildNotificationSchedule({goal}, {}, busy).at(0).title, "3 to races");
}

TEST(NotificationScheduleTest, TheCommonRulesThinItOut) {
  // Deliberately out of order, as the schedule must come out sorted by time. The rows share one
  // id, so a rule that went by id would hit all of them.
  std::vector<MobileNotificationData> rows;
  for (const int hours : {26, 1, 2, 3, 24, 25})
    rows.push_back({.id = 9, .notificationType = INACTIVITY, .timeAfk = hours});
  const NotificationState state{.now = kNow, .firedToday = 1};
  // The numbers are positions counted from 1 in the list as given: 2 is the row of one hour, which
  // would fire at 18:00, and 9 matches none.
  EXPECT_EQ(When(rows, state, {.notificationIdDisables = {2, 9}}), "05@19 05@20 06@17 06@18 06@19");
  // Spacing of 7200 s is measured from the last entry kept. 19:00 is too close to 18:00 and goes,
  // so 20:00 stays.
  EXPECT_EQ(When(rows, state, {.pushNotiDuration = 7200}), "05@18 05@20 06@17 06@19");
  // One has already fired today, which leaves room for one more. The next day gets the full two.
  EXPECT_EQ(When(rows, state, {.maxNotiPerDay = 2}), "05@18 06@17 06@18");

  // An entry dropped for its spacing takes out the first one equal to it: the same row at the same moment.
  const std::vector<MobileNotificationData> twins{
      {.id = 3, .notificationType = INACTIVITY, .titleKey = "first", .timeAfk = 1},
      {.id = 3, .notificationType = INACTIVITY, .titleKey = "second", .timeAfk = 1},
      {.id = 4, .notificationType = INACTIVITY, .titleKey = "other", .timeAfk = 1}};
  // "second" comes too soon after "first", but the entry removed is the first equal one, so
  // "second" survives. "other" has its own id and removes itself.
  std::vector<std::string> titles;
  for (const auto& entry : BuildNotificationSchedule(twins, {.pushNotiDuration = 60}, state))
    titles.push_back(entry.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"second"}));
}

class NotificationsTest : public CampaignTest {
 protected:
  static MobileNotificationService& Service() { return PlayerService::MobileNotificationService(); }
  // Covers everything since the start, so tests compare counts and do not expect an empty list.
  std::vector<Value> Scheduled() const { return EventParams("notifications", "schedule"); }
};

TEST_F(NotificationsTest, PausingSchedulesAndResumingCancels) {
  PlayLevel(3);
  // With a heart missing there is a moment at which they are full again, and that notification
  // comes first.
  PlayerService::HeartService().UseHeart();
  Drive("pause");
  const size_t count = Scheduled().size();
  EXPECT_EQ(Scheduled().at(0)["title"].AsText(), "Your hearts are full!");
  EXPECT_EQ(PlayerDataContext::NotificationRepo().PlayerData().PendingIds.size(), count);
  // Counted after the pause, so that only the cancelling done by the resume is measured.
  const size_t cancels = EventParams("notifications", "cancel_all").size();
  Drive("resume");
  EXPECT_EQ(EventParams("notifications", "cancel_all").size(), cancels + 1);

  RecordFixture::Edit(PlayerDataContext::SettingData()).SettingNotification = false;
  Drive("pause");
  // With the setting off nothing is added, and the ids of the earlier pause are gone as well.
  EXPECT_EQ(Scheduled().size(), count);
  EXPECT_TRUE(PlayerDataContext::NotificationRepo().PlayerData().PendingIds.empty());
}

TEST_F(NotificationsTest, TheNextStartReportsWhatFiredAndWhatWasTapped) {
  PlayerNotificationCollection saved;
  // The two lists belong together by index: 7 was due two days ago and counts as sent, 8 lies two
  // days ahead and does not.
  saved.PendingTicks = {options.now.AddDays(-2).Ticks(), options.now.AddDays(2).Ticks()};
  saved.PendingIds = {7, 8};
  Seed(saved);
  Prefs().SetString(NotificationCenter::kTappedKey, "7");
  PlayLevel(3);
  for (const char* name : {"noti_sent", "noti_open"}) {
    EXPECT_EQ(Reported(name), std::vector{Value::Object({{"noti_id", 7}})}) << name;
  }
  // The entry still to come is dropped too, not only the one reported.
  EXPECT_TRUE(PlayerDataContext::NotificationRepo().PlayerData().PendingTicks.empty());
}

TEST_F(NotificationsTest, WithoutARuleStartUpWaitsForThePermissionOverTheLoadingScreen) {
  options.game.platform.unattended = false;
  SetRemoteConfig("mobile_notification", R"({"maxNotiPerDay": 2})");
  Drive("until notification_permission\n wait 2");
  // Two seconds on, the service is still waiting for an answer. A refusal is enough to let loading
  // go on to the game.
  EXPECT_FALSE(Service().IsInitialized());
  Drive("tap notification_permission/deny\n until game_play_screen");
  EXPECT_EQ(Reported("popup_interact").back()["action"].AsText(), "not_allow");
  EXPECT_FALSE(Service().CanShowPermissionPopup());
}

TEST_F(NotificationsTest, WithARuleTheLobbyAsksOnceItHolds) {
  options.game.platform.unattended = false;
  // A position of 0 matches no row, and leaves the record readable.
  SetRemoteConfig("mobile_notification", R"({"notificationIdDisables": [0], "permissionLevel": 4})");
  PlayerCampaignCollection campaign;
  // Exactly the level of the rule, so reaching it is enough.
  campaign.CurrentLevel = 4;
  Seed(campaign);
  Drive("until modal_noti_permission\n wait 1\n tap modal_noti_permission/allow\n until notification_permission");
  Drive("tap notification_permission/allow");
  // Two windows are shown, the game's own and then the permission prompt it leads to.
  EXPECT_EQ(Reported("noti_permission_show").size(), 2u);
  EXPECT_EQ(Prefs().GetInt(NotificationCenter::kPermissionKey), static_cast<int>(NotificationPermission::Allowed));
  EXPECT_FALSE(Service().CanShowPermissionPopup());
}

}  // namespace
}  // namespace zv
