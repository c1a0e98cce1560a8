#pragma once

#include "lobby/adventure/player_adventure_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_adventure" record, saving every change.
class AdventureDataRepository final : public BaseDataRepository<PlayerAdventureCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
