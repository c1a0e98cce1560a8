#pragma once

#include <string>
#include <vector>

#include "core/types/resource_item.h"

namespace zv {

struct GiftCodeItem {
  ResourceType resourceType = ResourceType::money;
  int resourceId = 0;
  int resourceValue = 0;

  ResourceItem ToResource() const { return {resourceType, resourceId, resourceValue}; }

  static constexpr auto Fields =
      std::tuple{Field{"type", &GiftCodeItem::resourceType}, Field{"id", &GiftCodeItem::resourceId},
                 Field{"number", &GiftCodeItem::resourceValue}};
};

/// What a gift code grants.
struct GiftCodeMessage {
  /// The campaign level to go to; 0 for none.
  int Level = 0;
  /// A product to grant as if bought; empty for none.
  std::string IAPPack;
  std::vector<GiftCodeItem> Rewards;

  std::vector<ResourceItem> GetRewards() const {
    std::vector<ResourceItem> rewards;
    rewards.reserve(Rewards.size());
    for (const GiftCodeItem& item : Rewards) rewards.push_back(item.ToResource());
    return rewards;
  }

  static constexpr auto Fields =
      std::tuple{Field{"level", &GiftCodeMessage::Level}, Field{"iap_pack", &GiftCodeMessage::IAPPack},
                 Field{"items", &GiftCodeMessage::Rewards}};
};

}  // namespace zv
