#pragma once

#include "playerdata/records/base_data_repository.h"
#include "seasonal/season_pass/battle_pass_collection.h"

namespace zv {

/// Reads and changes the "player_battle_pass" record, saving every change.
class BattlePassDataRepository final : public BaseDataRepository<BattlePassCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;
};

}  // namespace zv
