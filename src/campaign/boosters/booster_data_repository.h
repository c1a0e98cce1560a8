#pragma once

#include "campaign/boosters/player_booster_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_booster" record, saving every change.
class BoosterDataRepository final : public BaseDataRepository<PlayerBoosterCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
