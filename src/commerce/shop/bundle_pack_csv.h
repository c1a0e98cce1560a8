#pragma once

#include <vector>

#include "core/types/game_product_id.h"
#include "core/types/resource_item.h"

namespace zv {

ZV_ENUM(TagType, none, hot, sale_off);

/// The corner tag of a pack's card.
struct TagCsv {
  TagType tagType = TagType::none;
  /// The percentage of a `sale_off`.
  float tagValue = 0;

  static constexpr auto Fields = std::tuple{Field{"tagType", &TagCsv::tagType}, Field{"tagValue", &TagCsv::tagValue}};
};

/// One pack of the shop. As it is by default, it can never be bought.
struct BundlePackCsv {
  GameProductId gameProductId{};
  std::vector<ResourceItemCsv> resourceItems;
  /// How often it can be bought; below 0 for no limit.
  int limitedBuy = 0;
  /// Seconds that it stays on sale once it has been offered; below 0 for no limit.
  int duration = 0;
  TagCsv tag;
  int levelTrigger = 0;

  std::vector<ResourceItem> GetRewards() const {
    std::vector<ResourceItem> rewards;
    rewards.reserve(resourceItems.size());
    for (const ResourceItemCsv& item : resourceItems) rewards.push_back(item.ToResourceItem());
    return rewards;
  }
  bool UnlimitedBuy() const { return limitedBuy < 0; }
  bool UnlimitedDuration() const { return duration < 0; }

  static constexpr auto Fields = std::tuple{Field{"gameProductId", &BundlePackCsv::gameProductId},
                                            Field{"resourceItems", &BundlePackCsv::resourceItems},
                                            Field{"limitedBuy", &BundlePackCsv::limitedBuy},
                                            Field{"duration", &BundlePackCsv::duration},
                                            Field{"tag", &BundlePackCsv::tag},
                                            Field{"levelTrigger", &BundlePackCsv::levelTrigger}};
};

}  // namespace zv
