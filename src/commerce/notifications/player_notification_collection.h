#pragma once

#include <cstdint>
#include <vector>

#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The local notifications of this device.
struct PlayerNotificationCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_NOTIFICATION;

  /// The local day that `FiredCountToday` counts, as the number yyyymmdd.
  int LocalDayKey = 0;
  int FiredCountToday = 0;
  /// The local fire times of the notifications sent at the last pause.
  std::vector<int64_t> PendingTicks;
  std::vector<int> PendingIds;
  int SessionCount = 0;
  bool PermissionPopupShown = false;

  static constexpr auto Fields = FieldsOver<BasePlayerComponent>(
      Field{"LocalDayKey", &PlayerNotificationCollection::LocalDayKey},
      Field{"FiredCountToday", &PlayerNotificationCollection::FiredCountToday},
      Field{"PendingTicks", &PlayerNotificationCollection::PendingTicks},
      Field{"PendingIds", &PlayerNotificationCollection::PendingIds},
      Field{"SessionCount", &PlayerNotificationCollection::SessionCount},
      Field{"PermissionPopupShown", &PlayerNotificationCollection::PermissionPopupShown});
};

}  // namespace zv
