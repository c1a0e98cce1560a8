/*
 * Runs the life of the local notifications, from permission and scheduling to reporting.
 * Initialize resolves the rules, reports what fired since the last schedule, settles the
 * permission and only then sets _isInitialized, which opens LoadNotifications. That method gathers
 * the game's state, has BuildNotificationSchedule choose the entries, sends them and saves them as
 * pending, and the next Initialize reads that list back. The permission is asked for either at
 * start-up or through the lobby's prompt, and both end in RequestNotificationPermission.
 */
#include "commerce/notifications/mobile_notification_service.h"

#include "analytics/firebase_tracker.h"
#include "campaign/hearts/heart_service.h"
#include "campaign/level/campaign_data_repository.h"
#include "commerce/notifications/notification_data_repository.h"
#include "commerce/notifications/notification_schedule.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/time/time_service.h"
#include "engine/values/text.h"
#include "platform/notifications/notification_center.h"
#include "platform/platform.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "ui/settings/setting_service.h"

namespace zv {
namespace {

constexpr std::string_view kChannelName = "Tovrin Notification";
constexpr int kCheatDelaySeconds = 5;

NotificationCenter& Center() { return Platform::Get().Notifications(); }
NotificationDataRepository& Saved() { return PlayerDataContext::NotificationRepo(); }
int CurrentLevel() { return PlayerDataContext::CampaignData().CurrentLevel(); }
bool IsPermissionUndecided() { return Center().Permission() == NotificationPermission::NotRequested; }

// A remote row replaces the bundled one whole; fields are not merged. Without a remote row the
// bundled table must have at least one, or at() throws out of Initialize.
MobileNotificationCommonCsv ResolveRules() {
  const auto remote =
      MFirebaseRemoteConfig::TryGetRemoteData<MobileNotificationCommonCsv>(RemoteConfigParam::MOBILE_NOTIFICATION);
  return remote ? *remote : ConfigService::Get<MobileNotificationConfigData>().notificationCommonCsv.at(0);
}

// Empty when no season is open or its time is up. halfWayIn stays unset once the half has passed,
// so no moment in the past is handed on.
std::optional<NotificationState::Season> RunningSeason() {
  const BattlePassService& pass = PlayerService::BattlePassService();
  if (!pass.IsOpenEvent() || pass.IsEventTimeEnd()) return std::nullopt;
  NotificationState::Season season{.endsIn = pass.GetTimeRemainEvent(), .isMaxLevel = pass.IsMaxLevel()};
  if (!pass.HasPassedHalfEventTime()) season.halfWayIn = pass.GetHalfEventTimeRemain();
  return season;
}

/// The day's count is read, and the record moved to today, only where a cap asks for it.
NotificationState CurrentState(bool isCapped) {
  const DateTime now = NotificationCenter::LocalNow();
  const HeartService& hearts = PlayerService::HeartService();
  const WinStreakService& streak = PlayerService::WinStreakService();
  // An unset heartsFullIn means that no heart can be added. awaitsWinStreak and hasStreakToKeep
  // exclude each other, since one needs the event closed and the other open. A CheatNotiTime of
  // 3600 gives an advance of one hour, and a negative one gives zero.
  return {.now = now,
          .firedToday = isCapped ? Saved().GetFiredCountToday(now) : 0,
          .level = CurrentLevel(),
          .heartsFullIn = hearts.CanAddHeart() ? std::optional(hearts.GetTimeToRegenFullHeart()) : std::nullopt,
          .season = RunningSeason(),
          .awaitsWinStreak = streak.IsUnlock() && !streak.IsOpenEvent(),
          .hasStreakToKeep = streak.IsOpenEvent() && !streak.HasClaimedFinalReward() && streak.IsInWinStreak(),
          .advance = TimeSpan::FromSeconds(1) * std::max<int64_t>(0, TimeService::CheatNotiTime)};
}

// intentData carries the row's id through the system, and GetLastNotification reads it back when
// the player taps the notification.
void Send(const NotificationData& entry) {
  LogHelper::LogFormat("ScheduleNotifications data: {}", entry.timeNoti.Format("yyyy-MM-dd HH:mm:ss"));
  Center().Send({.title = entry.title,
                 .text = entry.description,
                 .smallIcon = "icon_0",
                 .fireTime = entry.timeNoti,
                 .shouldAutoCancel = true,
                 .intentData = entry.intentData},
                MobileNotificationService::DEFAULT_CHANNEL);
}

void ReportPermission(bool isAllowed) {
  FirebaseTracker::SetLocalNotifyUserProperty(isAllowed ? LocalNotifyStatus::TRUE : LocalNotifyStatus::FALSE);
}

// Reports nothing while the player has not been asked, so an open question is not recorded as a
// refusal.
void SyncPermissionStatus() {
  if (!IsPermissionUndecided()) ReportPermission(Center().Permission() == NotificationPermission::Allowed);
}

void ReportPromptShown(std::string_view popupName) {
  FirebaseTracker::LogPopupShow("", popupName);
  FirebaseTracker::LogEvent("noti_permission_show");
}

// Asks the system and waits until the answer is there. Used by start-up, which awaits it, and by
// the lobby's prompt, which does not.
Task<> RequestNotificationPermission() {
  using enum NotificationPermission;
  Center().RequestPermission();
  // Read before the wait, since the pending state is gone after it. A request that is settled at
  // once showed no dialog, so neither the show nor the interact event is logged for it.
  const bool isDialogShown = Center().Permission() == RequestPending;
  if (isDialogShown) ReportPromptShown("noti_permission");
  co_await WaitUntil([] { return Center().Permission() != RequestPending; });

  const NotificationPermission answer = Center().Permission();
  if (answer == Allowed || answer == Denied) {
    ReportPermission(answer == Allowed);
  } else if (answer == RequestPending) {
    LogHelper::Log("Notification permission not determined");
  }
  if (isDialogShown)
    FirebaseTracker::LogPopupInteract("", "noti_permission", answer == Allowed ? "allow" : "not_allow");
}

// Consuming empties the saved list, so each fired entry is logged once.
void TrackFiredNotifications() {
  for (const int id : Saved().ConsumeFiredNotifications(NotificationCenter::LocalNow())) {
    FirebaseTracker::LogLocalNotifyShow(id);
  }
}

// A start without a tapped notification, or with one whose intentData is not a number, logs
// nothing.
Task<> GetLastNotification() {
  const std::optional<std::string> intentData = co_await Center().TakeLastResponded();
  if (const std::optional<int> id = ParseInt(intentData.value_or(""))) FirebaseTracker::LogLocalNotifyOpen(*id);
}

}  // namespace

Task<> MobileNotificationService::Initialize() {
  // Comes first because HasPermissionConfig below reads these rules.
  _rules = ResolveRules();
  Saved().IncreaseSessionCount();
  // Has to run before any LoadNotifications, which overwrites the pending list.
  TrackFiredNotifications();
  ClearScheduleNotifications();

  Center().Initialize({.id = DEFAULT_CHANNEL, .name = kChannelName, .description = kChannelName});
  // With a permissionSession of 3 and a permissionLevel of 0, start-up does not ask and leaves it
  // to the lobby. With both at 0 it asks here, and the rest of the start waits for the answer.
  if (!HasPermissionConfig() && IsPermissionUndecided()) {
    co_await RequestNotificationPermission();
  } else {
    SyncPermissionStatus();
  }
  co_await GetLastNotification();
  // Set only after the waits above, so a pause while the permission dialog is open schedules
  // nothing.
  _isInitialized = true;
  co_await BaseService::Initialize();
}

// Cancels first, so repeated calls replace the schedule and do not add to it.
void MobileNotificationService::LoadNotifications() {
  if (!_isInitialized) return;
  ClearScheduleNotifications();
  std::vector<NotificationData> schedule;
  // With notifications switched off the schedule stays empty, but it is still saved below. This
  // clears the earlier pending list, so cancelled entries are not reported as fired.
  if (PlayerService::SettingService().IsNotificationOn()) {
    const auto& rows = ConfigService::Get<MobileNotificationConfigData>().notificationsData;
    schedule = BuildNotificationSchedule(rows, _rules, CurrentState(_rules.maxNotiPerDay > 0));
  }
  for (const NotificationData& entry : schedule) Send(entry);
  Saved().SetPendingNotifications(schedule);
}

void MobileNotificationService::ClearScheduleNotifications() { Center().CancelAllScheduled(); }

// Carries no intentData and is not saved as pending, so it is never counted among the fired ones.
void MobileNotificationService::CheatSchedule() {
  Send({.timeNoti = NotificationCenter::LocalNow().AddSeconds(kCheatDelaySeconds),
        .title = "Cheat Noti",
        .description = "Cheat Noti"});
}

bool MobileNotificationService::IsPermissionAsked() const { return Saved().PermissionPopupShown(); }
// The count already includes the running session, because Initialize raises it. A threshold of 0
// or less is met at once, so a rule that is not set does not hold back the other.
bool MobileNotificationService::IsSessionReached() const { return Saved().SessionCount() >= _rules.permissionSession; }
bool MobileNotificationService::IsLevelReached() const { return CurrentLevel() >= _rules.permissionLevel; }

// All terms must hold. The prompt is not offered again once it was marked as shown, nor after the
// system has an answer.
bool MobileNotificationService::CanShowPermissionPopup() const {
  return _isInitialized && HasPermissionConfig() && IsSessionReached() && IsLevelReached() && !IsPermissionAsked() &&
         IsPermissionUndecided();
}

// Prints the thresholds next to the values compared with them. HasPermissionConfig has no flag of
// its own; it holds when either config number is above 0.
std::string MobileNotificationService::PermissionPopupDebug() const {
  const auto flag = [](bool value) { return value ? "True" : "False"; };
  return fmt::format(
      "init={} config(session={}, level={}) session={} level={} sessionOk={} levelOk={} asked={} osNotDetermined={}",
      flag(_isInitialized), _rules.permissionSession, _rules.permissionLevel, Saved().SessionCount(), CurrentLevel(),
      flag(IsSessionReached()), flag(IsLevelReached()), flag(IsPermissionAsked()), flag(IsPermissionUndecided()));
}

// The saved mark ends CanShowPermissionPopup for later sessions too. "push_prime" names this
// prompt in the events, while "noti_permission" names the system's dialog.
void MobileNotificationService::SetPermissionPopupShown() {
  Saved().SetPermissionPopupShown();
  ReportPromptShown("push_prime");
}

void MobileNotificationService::RequestPermissionFromPopup() { RequestNotificationPermission().Forget(); }

}  // namespace zv
