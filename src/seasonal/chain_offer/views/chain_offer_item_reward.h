#pragma once

#include "campaign/resources/item_reward.h"
#include "core/assets/asset_service.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zv {

/// A reward on a step's card, where remove-ads has a picture of its own and no amount.
class ChainOfferItemReward final : public ItemReward {
 public:
  void LoadValue(const ResourceItem& item, bool addPlus) override {
    ItemReward::LoadValue(item, addPlus);
    if (item.ResourceType == ResourceType::remove_ad) valueText->GetNode().SetActive(false);
  }

  void LoadIcon(ResourceType type, int id) override {
    if (type == ResourceType::remove_ad) return icon->SetSprite(AssetService::LoadChainOfferRemoveAdsIcon());
    ItemReward::LoadIcon(type, id);
  }
};

}  // namespace zv
