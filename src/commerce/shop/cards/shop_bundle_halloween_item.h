#pragma once

#include "commerce/shop/cards/shop_bundle_item.h"

namespace zv {

/// An upright card with a slot each for dusters and coins, and a gift box for all other rewards.
class ShopBundleHalloweenItem final : public ShopBundleItem {
 public:
  using ShopBundleItem::ShopBundleItem;

  /// Greys the button of a pack that has been bought, and stamps the card.
  void RefreshBought();
  const std::vector<ResourceItem>& GiftRewards() const { return _giftRewards; }
  const Node& PreviewPivot() const { return *_previewPivot; }

  Signal<ShopBundleHalloweenItem&> GiftClicked;

 private:
  struct RewardSlot {
    ResourceType resourceType;
    Ref<ItemReward> view;
  };

  void BuildFace() override;
  void Initialize() override;

  std::vector<RewardSlot> _rewardSlots;
  std::vector<ResourceItem> _giftRewards;
  Ref<Node> _giftBtn;
  Ref<Node> _previewPivot;
  Ref<Node> _showWhenBought;
  Ref<Node> _hideWhenBought;
};

}  // namespace zv
