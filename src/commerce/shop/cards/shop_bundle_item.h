#pragma once

#include <vector>

#include "commerce/shop/cards/base_shop_bundle_item.h"

namespace zv {

class Button;
class ItemReward;
class TimeRemainUI;

/// A card that sells its pack: rewards in up to three rows, a price button and, for a sale that ends, a countdown. A
/// subclass gives the layout.
class ShopBundleItem : public BaseShopBundleItem {
 public:
  using BaseShopBundleItem::BaseShopBundleItem;

 protected:
  using RewardViews = std::vector<Ref<ItemReward>>;

  /// Makes the nodes, with the builders below.
  virtual void BuildFace() = 0;
  /// Shows the rewards. Those for which a row has no view are left out.
  virtual void Initialize();
  virtual void OnRewardsBound(bool /*hasCenter*/) {}

  /// The button "purchase", filling `holder`.
  void AddPurchaseButton(Node& holder);
  /// The pill "timer", which shows only while the sale has an end.
  Node& AddCountdown(Node& parent);
  static RewardViews AddRewardViews(Node& parent, int count, float width, bool onTile = false);
  /// Shows the rewards in order and hides the views that are left.
  static void BindRow(const RewardViews& views, const std::vector<ResourceItem>& rewards);

  Ref<Button> _purchaseBtn;
  /// The coins and the removal of ads. The first shows coins as the pack's own picture.
  RewardViews _highlightRewards;
  /// The boosters, and a starter pack's coins.
  RewardViews _centerRewards;
  RewardViews _rightRewards;

 private:
  void Build() final;
  void OnEnable() override;

  Ref<TimeRemainUI> _timeRemain;
};

}  // namespace zv
