#pragma once

#include "commerce/notifications/player_notification_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_notification" record, saving every change.
class NotificationDataRepository final : public BaseDataRepository<PlayerNotificationCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
