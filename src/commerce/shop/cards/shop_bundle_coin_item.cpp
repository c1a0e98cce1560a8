/*
 * Lays out the coin tile with a single highlight view and no other row, so the inherited
 * Initialize shows just the first coin or remove_ad reward.
 */
#include "commerce/shop/cards/shop_bundle_coin_item.h"

#include "campaign/resources/item_reward.h"
#include "ui/kit/kit.h"

namespace zv {

void ShopBundleCoinItem::BuildFace() {
  Node& card = GetNode().SetSize(kSize);
  kit::Card(card, "plate", Look().tone).Stretch();
  Node& shelf = kit::Card(card, "shelf").Stretch(14, 14, 14, 132);
  kit::SunRays(shelf, "rays").At(0, 16).Sized(290, 290);
  _highlightRewards = AddRewardViews(shelf, 1, 236);
  _highlightRewards.front()->GetNode().At(0, 6);
  AddPurchaseButton(card.AddChild("action").Anchor(anchor::kBottom).At(0, 80).Sized(264, 104));
  AddTag(card);
}

}  // namespace zv
