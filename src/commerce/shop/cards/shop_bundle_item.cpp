/*
 * Runs a selling card: the subclass makes the nodes, and the pack's rewards are then sorted into
 * three groups and bound to the row lists that the layout filled. A row that the layout leaves out
 * stays an empty list, so its rewards are not shown. The price button buys through IAPManager, and
 * each enable decides afresh whether the countdown shows.
 */
#include "commerce/shop/cards/shop_bundle_item.h"

#include "campaign/resources/item_reward.h"
#include "commerce/purchases/iap_manager.h"
#include "commerce/purchases/price_label.h"
#include "commerce/shop/shop_service.h"
#include "core/time/time_service.h"
#include "playerdata/services/player_service.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"

namespace zv {

void ShopBundleItem::Build() {
  // The layout must come first, because Initialize binds rewards to views that exist only after
  // it.
  BuildFace();
  Initialize();
}

void ShopBundleItem::Initialize() {
  const bool isStarter = GameProductId() == GameProductId::starter_pack;
  std::vector<ResourceItem> highlight, center, right;
  for (const ResourceItem& reward : Pack().GetRewards()) {
    const bool isMoney = reward.ResourceType == ResourceType::money;
    // In a starter pack coins and a booster both go to the center, while in another pack the coins
    // go to the highlights and the booster stays in the center.
    if (reward.ResourceType == ResourceType::booster || (isMoney && isStarter)) {
      center.push_back(reward);
    } else {
      (isMoney || reward.ResourceType == ResourceType::remove_ad ? highlight : right).push_back(reward);
    }
  }
  BindRow(_highlightRewards, highlight);
  BindRow(_centerRewards, center);
  BindRow(_rightRewards, right);
  // Both lists are tested because front() needs an element: the layout may have no highlight row,
  // and the pack may have no such reward.
  if (!_highlightRewards.empty() && !highlight.empty() && highlight.front().ResourceType == ResourceType::money)
    _highlightRewards.front()->icon->SetSprite(Look().picture);
  OnRewardsBound(!center.empty());
}

void ShopBundleItem::OnEnable() {
  // A layout that never called AddCountdown has no timer to update.
  if (!_timeRemain) return;
  const DateTime end = PlayerService::ShopService().GetTimeEndPack(GameProductId());
  // The largest date means a sale without an end. An end that has already passed hides the timer
  // as well.
  const bool ends = end != DateTime::MaxValue() && end > TimeService::CurrentTime();
  _timeRemain->GetNode().SetActive(ends);
  if (ends) _timeRemain->SetData(end);
}

void ShopBundleItem::AddPurchaseButton(Node& holder) {
  const auto button = kit::TextButton(holder, "purchase", "").Stretch();
  button.GetNode().Add<PriceLabel>(button->PriceLabel(), GameProductId());
  // The position is read at the click, so a SetPosition after the build still counts.
  button->OnClick.Connect(this, [this] { IAPManager::PurchasePack(GameProductId(), Position()); });
  _purchaseBtn = button;
}

Node& ShopBundleItem::AddCountdown(Node& parent) {
  _timeRemain = parent.AddChild("timer").Add<TimeRemainUI>();
  return _timeRemain->GetNode();
}

ShopBundleItem::RewardViews ShopBundleItem::AddRewardViews(Node& parent, int count, float width, bool onTile) {
  RewardViews views;
  for (int i = 0; i < count; ++i) {
    // The number comes from the parent's child count and not from the loop, so a parent that
    // already has one child gets "reward_1" first, and a second call goes on counting.
    Node& node = parent.AddChild(fmt::format("reward_{}", parent.ChildCount()));
    views.emplace_back(node.Add<ItemReward>(onTile));
    node.Sized(width, width * ItemReward::kHeight / ItemReward::kWidth);
  }
  return views;
}

// Rewards beyond the last view are dropped: three rewards in two views show the first two.
void ShopBundleItem::BindRow(const RewardViews& views, const std::vector<ResourceItem>& rewards) {
  for (size_t i = 0; i < views.size(); ++i) {
    views[i]->GetNode().SetActive(i < rewards.size());
    if (i < rewards.size()) views[i]->SetData(rewards[i]);
  }
}

}  // namespace zv
