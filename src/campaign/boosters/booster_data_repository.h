#pragma once

#include "campaign/boosters/player_booster_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_booster" record, saving every change but one.
class BoosterDataRepository final : public BaseDataRepository<PlayerBoosterCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  bool IsUnlockBooster(BoosterType type) const;
  void UnlockBooster(BoosterType type);
  void UnlockBoosterNotSave(BoosterType type);

  int GetBoosterValue(BoosterType type) const;
  void AddBooster(BoosterType type, int quantity);
  /// Takes one, if there is one.
  void UseBooster(BoosterType type);
};

}  // namespace zv
