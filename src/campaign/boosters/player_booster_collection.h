#pragma once

#include <vector>

#include "campaign/boosters/booster_type.h"
#include "engine/values/ordered_map.h"
#include "playerdata/records/base_player_component.h"

namespace zv {

/// The boosters that the player holds and has unlocked.
struct PlayerBoosterCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = "player_booster";

  /// The stock; a type never granted has no entry.
  OrderedMap<BoosterType, int> BoosterInGame;
  /// In the order of unlocking.
  std::vector<BoosterType> IsUnlockBooster;

  static constexpr auto Fields =
      FieldsOver<BasePlayerComponent>(Field{"booster_in_game", &PlayerBoosterCollection::BoosterInGame}.Cloud(),
                                      Field{"is_unlock_booster", &PlayerBoosterCollection::IsUnlockBooster});
};

}  // namespace zv
