#pragma once

#include "playerdata/records/base_data_repository.h"
#include "seasonal/halloween/player_halloween_collection.h"

namespace zv {

/// Reads and changes the "player_halloween" record, saving every change.
class HalloweenDataRepository final : public BaseDataRepository<PlayerHalloweenCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
