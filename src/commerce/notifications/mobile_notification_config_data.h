#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/field.h"
#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(MobileNotificationType, TIME_OF_DAY, INACTIVITY, HEART_FULL, LEVEL_PROGRESSION, DAY_IN_WEEK, BATTLE_PASS_NEW,
        BATTLE_PASS_PROGRESS, BATTLE_PASS_TIME_RUNNING_OUT, WIN_STREAK_NEW, WIN_STREAK_PROGRESS);

/// One notification of the table.
struct MobileNotificationData {
  int id = 0;
  MobileNotificationType notificationType = MobileNotificationType::TIME_OF_DAY;
  /// The texts themselves. A LEVEL_PROGRESSION has only a title, with {0} for the levels to go and {1} for `param3`.
  std::string titleKey;
  std::string contentKey;
  /// The hour of the day, or for LEVEL_PROGRESSION the lowest level.
  int param1 = 0;
  /// The day of the week from Sunday as 0, or for LEVEL_PROGRESSION the level that opens the feature.
  int param2 = 0;
  /// That feature's name.
  std::string param3;
  /// The hours of absence before it may fire.
  int timeAfk = 0;
  /// Repeats on the next six days, or once a week later.
  bool isLoop = false;

  static constexpr auto Fields = std::tuple{Field{"id", &MobileNotificationData::id},
                                            Field{"notificationType", &MobileNotificationData::notificationType},
                                            Field{"titleKey", &MobileNotificationData::titleKey},
                                            Field{"contentKey", &MobileNotificationData::contentKey},
                                            Field{"param1", &MobileNotificationData::param1},
                                            Field{"param2", &MobileNotificationData::param2},
                                            Field{"param3", &MobileNotificationData::param3},
                                            Field{"timeAfk", &MobileNotificationData::timeAfk},
                                            Field{"isLoop", &MobileNotificationData::isLoop}};
};

/// The rules over all notifications. A number that is 0 or less sets no limit.
struct MobileNotificationCommonCsv {
  /// Positions in the table, counted from 1; not ids.
  std::vector<int> notificationIdDisables;
  /// The least seconds between two.
  int pushNotiDuration = 0;
  int maxNotiPerDay = 0;
  /// From which session and level the lobby asks for the permission. With neither, start-up asks.
  int permissionSession = 0;
  int permissionLevel = 0;

  static constexpr auto Fields =
      std::tuple{Field{"notificationIdDisables", &MobileNotificationCommonCsv::notificationIdDisables},
                 Field{"pushNotiDuration", &MobileNotificationCommonCsv::pushNotiDuration},
                 Field{"maxNotiPerDay", &MobileNotificationCommonCsv::maxNotiPerDay},
                 Field{"permissionSession", &MobileNotificationCommonCsv::permissionSession},
                 Field{"permissionLevel", &MobileNotificationCommonCsv::permissionLevel}};
};

struct MobileNotificationConfigData {
  static constexpr std::string_view kAssetKey = "MobileNotification.Data.DataCsv.MobileNotificationConfigData";

  std::vector<MobileNotificationData> notificationsData;
  /// Only the first row counts.
  std::vector<MobileNotificationCommonCsv> notificationCommonCsv;

  static constexpr auto Fields =
      std::tuple{Field{"notificationsData", &MobileNotificationConfigData::notificationsData},
                 Field{"notificationCommonCsv", &MobileNotificationConfigData::notificationCommonCsv}};
};

}  // namespace zv
