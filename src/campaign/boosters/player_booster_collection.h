#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/types/booster_type.h"
#include "engine/values/ordered_map.h"
#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The keys of the saved booster record.
struct BoosterTag {
  static constexpr std::string_view BOOSTER_IN_GAME = "booster_in_game";
  static constexpr std::string_view IS_UNLOCK_BOOSTER = "is_unlock_booster";
};

/// The boosters that the player holds and has unlocked.
struct PlayerBoosterCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_BOOSTER;

  /// The stock; a type never granted has no entry.
  OrderedMap<BoosterType, int> BoosterInGame;
  /// In the order of unlocking.
  std::vector<BoosterType> IsUnlockBooster;

  bool IsUnlockBoosterType(BoosterType type) const { return std::ranges::count(IsUnlockBooster, type) > 0; }
  void UnlockBoosterType(BoosterType type) {
    if (!IsUnlockBoosterType(type)) IsUnlockBooster.push_back(type);
  }
  /// Takes one, if there is one.
  void UseBooster(BoosterType type) {
    if (int* count = BoosterInGame.Find(type)) *count = std::max(0, *count - 1);
  }

  static constexpr auto Fields = FieldsOver<BasePlayerComponent>(
      Field{BoosterTag::BOOSTER_IN_GAME, &PlayerBoosterCollection::BoosterInGame}.Cloud(),
      Field{BoosterTag::IS_UNLOCK_BOOSTER, &PlayerBoosterCollection::IsUnlockBooster});
};

}  // namespace zv
