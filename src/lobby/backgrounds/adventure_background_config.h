#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types/adventure_background_type.h"
#include "engine/base/math.h"
#include "engine/serial/field.h"

namespace zv {

/// One lobby background: a still picture, or a rig.
struct AdventureBackgroundRef {
  static constexpr float kDefaultAspect = 6.0f / 13;

  AdventureBackgroundType type = AdventureBackgroundType::none;
  /// The key of an atlas with the sprite "picture".
  std::string lobby;
  /// The key of a rig with the clip "idle", centred on its origin and `AdventureBackgroundView::kRigHeight` high.
  std::string skeleton;
  /// Width over height.
  float lobbyAspect = kDefaultAspect;
  /// "ATLAS/SPRITE": its name, lettered, for an owned milestone's card.
  std::string title;
  /// How wide the whole picture is behind the window of a milestone's card.
  float cardWidth = 650;
  /// The point of the picture in the middle of that window, as fractions from its top left.
  Vec2 cardCenter{0.5f};

  /// The rig is named, and the asset store has it; otherwise the still picture stands in.
  bool HasSkeleton() const;

  static constexpr auto Fields = std::tuple{Field{"type", &AdventureBackgroundRef::type},
                                            Field{"lobby", &AdventureBackgroundRef::lobby},
                                            Field{"skeleton", &AdventureBackgroundRef::skeleton},
                                            Field{"lobbyAspect", &AdventureBackgroundRef::lobbyAspect},
                                            Field{"title", &AdventureBackgroundRef::title},
                                            Field{"cardWidth", &AdventureBackgroundRef::cardWidth},
                                            Field{"cardCenter", &AdventureBackgroundRef::cardCenter}};
};

struct AdventureBackgroundConfig {
  static constexpr std::string_view kAssetKey = "Adventure.Data.AdventureBackgroundConfig";

  std::vector<AdventureBackgroundRef> backgrounds;

  /// These two give null when there is none.
  const AdventureBackgroundRef* Get(AdventureBackgroundType type) const {
    for (const AdventureBackgroundRef& entry : backgrounds) {
      if (entry.type == type) return &entry;
    }
    return nullptr;
  }
  const AdventureBackgroundRef* Default() const { return backgrounds.empty() ? nullptr : &backgrounds.front(); }

  static constexpr auto Fields = std::tuple{Field{"backgrounds", &AdventureBackgroundConfig::backgrounds}};
};

}  // namespace zv
