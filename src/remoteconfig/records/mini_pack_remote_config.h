#pragma once

#include <vector>

#include "core/types/game_product_id.h"
#include "engine/serial/field.h"
#include "engine/values/nullable_list.h"

namespace zv {

ZV_ENUM(MiniPackLocation, time_up, buy_booster);

struct MiniPackTabConfig {
  /// The candidates, of which the tab shows one.
  std::vector<GameProductId> packs;

  static constexpr auto Fields = std::tuple{Field{"packs", &MiniPackTabConfig::packs}};
};

struct MiniPackLocationConfig {
  MiniPackLocation location = MiniPackLocation::time_up;
  NullableList<MiniPackTabConfig> tabs;

  static constexpr auto Fields =
      std::tuple{Field{"location", &MiniPackLocationConfig::location}, Field{"tabs", &MiniPackLocationConfig::tabs}};
};

/// The tabs of the small shop inside a level.
struct MiniPackRemoteConfig {
  std::vector<MiniPackLocationConfig> locations;

  /// Those of the first entry for the location; null when there are none.
  const std::vector<MiniPackTabConfig>* GetTabs(MiniPackLocation location) const;

  static constexpr auto Fields = std::tuple{Field{"locations", &MiniPackRemoteConfig::locations}};
};

}  // namespace zv
