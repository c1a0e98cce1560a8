#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/task/task.h"
#include "engine/values/date_time.h"
#include "engine/values/enum.h"

namespace zv {

class EventLog;
class Preferences;

ZV_ENUM(NotificationPermission, NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending, BlockedForApp);

struct NotificationChannel {
  std::string_view id;
  std::string_view name;
  std::string_view description;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  /// In the device's time zone.
  DateTime fireTime;
  bool shouldAutoCancel = false;
  /// Handed back when the player opens the app by this notification.
  std::string intentData;
};

/// The device's local notifications. The stand-in posts nothing: it records what it is told under the sink
/// "notifications", and keeps the permission in the device's preferences.
class NotificationCenter {
 public:
  /// The preference that holds the permission, as a number.
  static constexpr std::string_view kPermissionKey = "system_notification_permission";
  /// Setting this preference to some intent data stands for a tap on that notification.
  static constexpr std::string_view kTappedKey = "system_notification_tapped";

  /// See `PlatformOptions::unattended`.
  NotificationCenter(EventLog& events, Preferences& preferences, bool unattended)
      : _events(events), _preferences(preferences), _unattended(unattended) {}

  /// The device's clock in its own time zone.
  static DateTime LocalNow();

  void Initialize(const NotificationChannel& channel);
  void Send(const LocalNotification& notification, std::string_view channelId);
  void CancelAllScheduled();

  NotificationPermission Permission() const;
  /// Unless the player has answered before, the permission is pending while the dialog "notification_permission" shows.
  void RequestPermission();
  /// The intent data of the notification by which the player opened the app, once.
  Task<std::optional<std::string>> TakeLastResponded();

 private:
  Task<> AskPlayer();

  EventLog& _events;
  Preferences& _preferences;
  bool _unattended;
  bool _isAsking = false;
};

}  // namespace zv
