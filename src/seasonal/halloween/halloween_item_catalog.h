#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/serial/field.h"

namespace zv {

/// One kind of candy.
struct HalloweenItemDefinition {
  std::string id;
  /// In cells, unrotated.
  int width = 1;
  int height = 1;
  /// "ATLAS/SPRITE", or empty for none.
  std::string sprite;
  std::string silhouette;
  /// Of the tile that stands in for a missing sprite.
  Color fallbackColor{1, 0.4f, 0.75f, 1};

  static constexpr auto Fields = std::tuple{Field{"id", &HalloweenItemDefinition::id},
                                            Field{"width", &HalloweenItemDefinition::width},
                                            Field{"height", &HalloweenItemDefinition::height},
                                            Field{"sprite", &HalloweenItemDefinition::sprite},
                                            Field{"silhouette", &HalloweenItemDefinition::silhouette},
                                            Field{"fallbackColor", &HalloweenItemDefinition::fallbackColor}};
};

struct HalloweenItemCatalog {
  std::vector<HalloweenItemDefinition> items;

  static constexpr std::string_view kAssetKey = "Halloween.Data.HalloweenItemCatalog";

  /// The first of that id, or null. Blank entries are passed over.
  const HalloweenItemDefinition* TryGet(std::string_view id) const {
    for (const HalloweenItemDefinition& item : items) {
      if (!item.id.empty() && item.id == id) return &item;
    }
    return nullptr;
  }

  static constexpr auto Fields = std::tuple{Field{"items", &HalloweenItemCatalog::items}};
};

}  // namespace zv
