#pragma once

#include "campaign/hearts/player_heart_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_heart" record, saving every change.
class HeartDataRepository final : public BaseDataRepository<PlayerHeartCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
