/*
 * Lays out a card with two like halves and divides the pack's rewards between them by their order
 * in the data. BuildFace fills the two slot lists, and Initialize, which runs after it, binds the
 * rewards to them. Within a half the largest quantity takes the large slot.
 */
#include "commerce/shop/cards/shop_bundle_black_friday_item.h"

#include <algorithm>

#include "campaign/resources/item_reward.h"
#include "ui/kit/kit.h"

namespace zv {

void ShopBundleBlackFridayItem::BuildFace() {
  Node& card = GetNode().Sized(kWidth, 620);
  kit::Picture(card, "plate", "Shop/card_night").Stretch()->SetRaycastTarget(true);
  _packSlots = AddHalf("pack", -236);
  _freeSlots = AddHalf("free", 236);
  kit::Label(card, "plus", "+", kit::kHero).At(0, 80).Sized(120, 160);
  kit::Ribbon(card, "free_tag", ShopText("offer_free"), kit::Tone::Green).At(236, 280).Sized(340, 100);

  kit::Label(card, "name", Look().name, kit::Aligned(kit::Outlined(56, kit::kSun), TextAlign::Left))
      .Anchor(anchor::kBottomLeft)
      .At(240, 100)
      .Sized(390, 80);
  AddCountdown(card).Anchor(anchor::kBottom).At(66, 98).Sized(220, 62);
  AddPurchaseButton(card.AddChild("action").Anchor(anchor::kBottomRight).At(-176, 96).Sized(280, 112));
  AddTag(card);
}

// Returns the large slot first and then the three small ones, which is the order in which BindHalf
// fills them. A half thus shows four rewards at most.
ShopBundleItem::RewardViews ShopBundleBlackFridayItem::AddHalf(std::string name, float x) {
  Node& half = kit::Card(GetNode(), std::move(name)).At(x, 62).Sized(436, 426);
  kit::SunRays(half, "rays").At(0, 70).Sized(320, 320);
  RewardViews slots = AddRewardViews(half, 1, 230);
  slots.front()->GetNode().At(0, 66);
  for (const auto& slot : AddRewardViews(kit::Row(half, "row", 8).At(0, -118), 3, 122)) slots.push_back(slot);
  return slots;
}

void ShopBundleBlackFridayItem::Initialize() {
  const std::vector<ResourceItem> rewards = Pack().GetRewards();
  // Rounds up, so that the odd reward goes to the pack: five rewards split into three and two, and
  // a single one leaves the free half empty.
  const auto middle = rewards.begin() + (std::ssize(rewards) + 1) / 2;
  BindHalf(_packSlots, {rewards.begin(), middle});
  BindHalf(_freeSlots, {middle, rewards.end()});
}

void ShopBundleBlackFridayItem::BindHalf(const RewardViews& slots, std::vector<ResourceItem> rewards) {
  // The list is this method's own copy, so sorting it leaves the caller's order alone. Rewards of
  // equal quantity keep their order from the data.
  std::ranges::stable_sort(rewards, std::greater{}, &ResourceItem::Quantity);
  BindRow(slots, rewards);
  if (!rewards.empty() && rewards.front().ResourceType == ResourceType::money)
    slots.front()->icon->SetSprite(Art("Currency_Atlas/coin_pile_3"));
}

}  // namespace zv
