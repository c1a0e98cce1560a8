/*
 * Lays out an upright card and sorts the pack's rewards by type: those with a slot of their own go
 * there, and the rest collect in the gift list. BuildFace makes the slots and a hidden stamp,
 * Initialize then fills the slots, and RefreshBought turns the card to its bought state. A tap on
 * the gift emits GiftClicked with the card itself, from which a listener can read the gift rewards
 * and the preview pivot.
 */
#include "commerce/shop/cards/shop_bundle_halloween_item.h"

#include <algorithm>

#include "campaign/resources/item_reward.h"
#include "commerce/shop/shop_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"

namespace zv {

void ShopBundleHalloweenItem::BuildFace() {
  const PackLook look = Look();
  Node& card = GetNode().Sized(470, 1040);
  kit::Picture(card, "plate", kit::Toned("card", look.tone)).Stretch()->SetRaycastTarget(true);
  kit::Label(card, "name", look.name, kit::Outlined(54, kWhite, kit::OutlineOf(look.tone))).At(0, 445).Sized(410, 80);
  kit::SunRays(card, "rays").At(0, 230).Sized(460, 460);
  kit::Picture(card, "picture", look.picture).At(0, 230);

  Node& shelf = kit::Card(card, "shelf").At(0, -150).Sized(422, 400);
  const RewardViews views = AddRewardViews(kit::Row(shelf, "slots", 16).At(0, 90), 2, 170);
  _rewardSlots = {{ResourceType::halloween_duster, views[0]}, {ResourceType::money, views[1]}};
  const auto gift = kit::PictureButton(shelf, "gift", Art("Kit/icon_gift")).At(0, -90).Sized(160, 160);
  gift->OnClick.Connect(this, [this] { GiftClicked.Emit(*this); });
  _giftBtn = gift.GetNode();
  kit::Picture(*_giftBtn, "info", "Kit/icon_info").At(72, -40).Sized(64, 64);
  _previewPivot = _giftBtn->AddChild("preview_pivot").Anchor(anchor::kTop);

  AddPurchaseButton(card.AddChild("action").Anchor(anchor::kBottom).At(0, 98).Sized(380, 136));
  // The cast relies on AddPurchaseButton having stored a button made by kit::TextButton, so it
  // must come after that call and change along with it.
  const auto& button = static_cast<kit::LabelButton&>(*_purchaseBtn);
  _hideWhenBought = button.PriceLabel().GetNode();
  _showWhenBought = card.AddChild("bought").Stretch().SetActive(false);
  kit::Picture(*_showWhenBought, "tick", "Kit/icon_tick").At(130, 130).Sized(170, 170);
  kit::Label(*_showWhenBought, "text", ShopText("offer_bought"), kit::kNumber)
      .Anchor(anchor::kBottom)
      .At(0, 108)
      .Sized(320, 80);
}

void ShopBundleHalloweenItem::Initialize() {
  // All slots start hidden, so that a slot whose type the pack lacks stays hidden.
  for (const RewardSlot& slot : _rewardSlots) slot.view->GetNode().SetActive(false);
  for (const ResourceItem& reward : Pack().GetRewards()) {
    const auto slot = std::ranges::find(_rewardSlots, reward.ResourceType, &RewardSlot::resourceType);
    if (slot == _rewardSlots.end()) {
      _giftRewards.push_back(reward);
    } else {
      slot->view->GetNode().SetActive(true);
      slot->view->SetData(reward);
    }
  }
  // With no gift rewards the whole button goes, along with its info icon and the preview pivot,
  // which are its children.
  _giftBtn->SetActive(!_giftRewards.empty());
}

void ShopBundleHalloweenItem::RefreshBought() {
  // The change goes one way and may be repeated: nothing here brings the price back once the pack
  // has been bought.
  if (!PlayerService::ShopService().HasBought(GameProductId())) return;
  _showWhenBought->SetActive(true);
  _hideWhenBought->SetActive(false);
  _purchaseBtn->SetInteractable(false);
}

}  // namespace zv
