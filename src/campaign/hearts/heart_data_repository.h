#pragma once

#include "campaign/hearts/player_heart_collection.h"
#include "core/time/time_service.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_heart" record, saving every change.
class HeartDataRepository final : public BaseDataRepository<PlayerHeartCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  bool CanUseHeart() const {
    return PlayerData().CurrentHeart > 0 || PlayerData().TimeHeartInfinity > TimeService::CurrentTime();
  }
};

}  // namespace zv
