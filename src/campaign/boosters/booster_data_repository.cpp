#include "campaign/boosters/booster_data_repository.h"

#include <algorithm>

#include "engine/base/saturating_add.h"

namespace zv {

bool BoosterDataRepository::IsUnlockBooster(BoosterType type) const { return PlayerData().IsUnlockBoosterType(type); }

void BoosterDataRepository::UnlockBooster(BoosterType type) {
  UnlockBoosterNotSave(type);
  Save();
}

void BoosterDataRepository::UnlockBoosterNotSave(BoosterType type) { MutablePlayerData().UnlockBoosterType(type); }

int BoosterDataRepository::GetBoosterValue(BoosterType type) const {
  const int* count = PlayerData().BoosterInGame.Find(type);
  return count ? *count : 0;
}

void BoosterDataRepository::AddBooster(BoosterType type, int quantity) {
  int& held = MutablePlayerData().BoosterInGame[type];
  // A negative grant takes away at most what is held: a count below zero would swallow the next real boosters.
  held = std::max(0, SaturatingAdd(held, quantity));
  Save();
}

void BoosterDataRepository::UseBooster(BoosterType type) {
  MutablePlayerData().UseBooster(type);
  Save();
}

}  // namespace zv
