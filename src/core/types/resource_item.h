#pragma once

#include <string>

#include "engine/serial/field.h"
#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(ResourceType, none = -1, money = 0, remove_ad, heart, unlimited_heart, booster, chest_display, extra_max_heart,
        battle_pass_token, boat_race_token, sky_race_token, balloon_rise_token, halloween_duster, avatar, frame);

/// Where a grant comes from.
ZV_ENUM(ResourceFromType, cheat = -1, normal = 0, iap = 1, ads = 2);

/// The unit of every grant and every spend.
struct ResourceItem {
  zv::ResourceType ResourceType = zv::ResourceType::money;
  /// Which one of its type: a `MoneyType`, a `BoosterType`, or the number of a chest, an avatar or a frame.
  int Id = 0;
  int Quantity = 0;

  /// Equal for items that can be merged into one.
  std::string GetKeyCheckSame() const { return fmt::format("{0}_{1}", ResourceType, Id); }
  bool operator==(const ResourceItem&) const = default;

  static constexpr auto Fields =
      std::tuple{Field{"ResourceType", &ResourceItem::ResourceType}.Cloud(), Field{"Id", &ResourceItem::Id}.Cloud(),
                 Field{"Quantity", &ResourceItem::Quantity}.Cloud()};
};

/// A reward as configuration tables and remote records write it.
struct ResourceItemCsv {
  ResourceType resourceType = ResourceType::money;
  int resourceId = 0;
  /// -1 grants a timed resource, such as `remove_ad`, for ever.
  int resourceValue = 0;

  ResourceItem ToResourceItem() const { return {resourceType, resourceId, resourceValue}; }
  bool operator==(const ResourceItemCsv&) const = default;

  static constexpr auto Fields = std::tuple{Field{"resourceType", &ResourceItemCsv::resourceType},
                                            Field{"resourceId", &ResourceItemCsv::resourceId},
                                            Field{"resourceValue", &ResourceItemCsv::resourceValue}.AtLeast(-1)};
};

}  // namespace zv
