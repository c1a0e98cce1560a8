/*
 * Turns notification calls into records in the event log, and works out the permission from a flag
 * and a stored preference. RequestPermission starts AskPlayer, which shows a sheet, logs the
 * answer and saves it, so that Permission finds it from then on. The preferences also carry the
 * tapped notification's data, which TakeLastResponded consumes.
 */
#include "platform/notifications/notification_center.h"

#include <ctime>

#include "platform/event_log.h"
#include "platform/local/system_sheet.h"
#include "platform/preferences.h"

namespace zv {
namespace {

constexpr std::string_view kSink = "notifications";

}  // namespace

DateTime NotificationCenter::LocalNow() {
  const double unixTime = Time::DeviceUnixTime();
  const auto seconds = static_cast<std::time_t>(unixTime);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is in seconds east of UTC, so two hours east adds 7200. The sum keeps the fraction
  // of a second that the cast to time_t dropped.
  return DateTime::UnixEpoch().AddSeconds(unixTime + static_cast<double>(local.tm_gmtoff));
}

void NotificationCenter::Initialize(const NotificationChannel& channel) {
  _events.Record(kSink, "channel",
                 Value::Object({{"id", channel.id}, {"name", channel.name}, {"description", channel.description}}));
}

void NotificationCenter::Send(const LocalNotification& notification, std::string_view channelId) {
  _events.Record(kSink, "schedule",
                 Value::Object({{"channel", channelId},
                                {"title", notification.title},
                                {"text", notification.text},
                                {"small_icon", notification.smallIcon},
                                {"fire_time", notification.fireTime.Format("yyyy-MM-ddTHH:mm:ss")},
                                {"auto_cancel", notification.shouldAutoCancel},
                                {"intent_data", notification.intentData}}));
}

void NotificationCenter::CancelAllScheduled() { _events.Record(kSink, "cancel_all"); }

NotificationPermission NotificationCenter::Permission() const {
  using enum NotificationPermission;
  // While the sheet is open the preference still holds the old state, so the flag has to be asked
  // first.
  if (_isAsking) return RequestPending;
  // An answer already stored outweighs the unattended default, which is only the fallback.
  return static_cast<NotificationPermission>(
      _preferences.GetInt(kPermissionKey, static_cast<int>(_unattended ? Allowed : NotRequested)));
}

void NotificationCenter::RequestPermission() {
  if (Permission() == NotificationPermission::NotRequested) AskPlayer().Forget();
}

Task<> NotificationCenter::AskPlayer() {
  _isAsking = true;
  const std::optional<size_t> choice = co_await ShowSystemSheet(
      {.name = "notification_permission",
       .title = "Allow notifications?",
       .subtitle = "ZizoVaza would like to send you notifications",
       .choices = {{.name = "allow", .label = "Allow", .detail = "They may come with a sound"},
                   {.name = "deny", .label = "Don't allow", .detail = "The game works without them"}}});
  // Nothing suspends between here and SetInt, so no frame finds the permission neither pending nor
  // answered.
  _isAsking = false;
  // Cancelling the sheet gives an empty optional, which is not equal to 0 and so counts as Denied,
  // just like choice 1.
  const auto answer = choice == 0u ? NotificationPermission::Allowed : NotificationPermission::Denied;
  _events.Record(kSink, "permission", Value::Object({{"status", NameOf(answer)}}));
  _preferences.SetInt(kPermissionKey, static_cast<int>(answer));
  _preferences.Save();
}

Task<std::optional<std::string>> NotificationCenter::TakeLastResponded() {
  co_await NextFrame();
  if (!_preferences.HasKey(kTappedKey)) co_return std::nullopt;
  std::string intentData = _preferences.GetString(kTappedKey);
  // Deleted before it is handed out, so that a second call returns nothing.
  _preferences.DeleteKey(kTappedKey);
  co_return intentData;
}

}  // namespace zv
