/*
 * Shows the two Halloween packs side by side under a countdown, with one gift preview that they
 * share. Open marks the packs as shown and opens the modal; Build creates the cards, and
 * Initialize then gives them the position and subscribes to purchases and to the end of the event.
 * A click on a gift goes through ToggleGift, where _previewedPack remembers whose preview is up.
 */
#include "commerce/shop/offers/modal_halloween_offer.h"

#include <algorithm>

#include "commerce/shop/cards/shop_bundle_halloween_item.h"
#include "commerce/shop/shop_messages.h"
#include "commerce/shop/shop_unlock_feature_service.h"
#include "core/messenger/world_messenger.h"
#include "engine/ui/pointer_listener.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_messages.h"
#include "seasonal/halloween/halloween_service.h"
#include "ui/counters/time_remain_ui.h"
#include "ui/kit/kit.h"
#include "ui/rewards/preview_item_reward_ui.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

// The one list behind the check in CanOpen, the marking in Open and the cards in Build, so that
// the three agree.
constexpr GameProductId kProducts[] = {GameProductId::trick_or_treat_1, GameProductId::trick_or_treat_2};

}  // namespace

bool ModalHalloweenOffer::CanOpen() {
  return std::ranges::any_of(
      kProducts, [](GameProductId id) { return PlayerService::ShopUnlockFeatureService().CanShowButton(id); });
}

void ModalHalloweenOffer::Open(ProductPosition position) {
  // Both packs are marked, even if only one of them made CanOpen true.
  for (const GameProductId id : kProducts) PlayerService::ShopUnlockFeatureService().MarkPopupShown(id);
  UIService::OpenModal<ModalType::modal_halloween_offer>(
      position,
      {.closeWhenClickOnBackDrop = true, .trackingSource = position == ProductPosition::none ? "" : NameOf(position)});
}

void ModalHalloweenOffer::Build() {
  Node& page = GetNode();
  page.Add<PointerListener>().OnDown.Connect(this, &ModalHalloweenOffer::HidePreview);
  const auto panel = kit::Picture(page, "panel", "Shop/card_night").At(0, -40).Sized(1030, 1320);
  // The panel catches the taps that land on it, which would otherwise count as taps on the
  // backdrop and close the modal.
  panel->SetRaycastTarget(true);
  kit::Ribbon(page, "title", ShopText("halloween_offer_title"), kit::Tone::Yellow).At(0, 620);
  _timeRemain = page.AddChild("timer").At(0, 476).Add<TimeRemainUI>();
  kit::CloseButton(page).At(460, 600)->OnClick.Connect(this, &Modal::Close);

  Node& row = kit::Row(page, "packs", 12).At(0, -128);
  for (const GameProductId id : kProducts) {
    // The position is only known in Initialize, which replaces this one.
    auto& pack = BaseShopBundleItem::AddTo<ShopBundleHalloweenItem>(row, id, ProductPosition::none);
    pack.GiftClicked.Connect(this, &ModalHalloweenOffer::ToggleGift);
    _packs.emplace_back(pack);
  }
  _preview = page.AddChild("preview").Add<PreviewItemRewardUI>();
}

Task<> ModalHalloweenOffer::Initialize(ProductPosition args) {
  WorldMessenger::Sub<ShopBundlePurchasedMessage>(this, &ModalHalloweenOffer::RefreshBought);
  WorldMessenger::Sub<EndHalloweenEventMessage>(this, [this] { Close(); });
  // Takes a function and not a number, so that the time left can be asked for again as it runs
  // down.
  _timeRemain->SetData([] { return PlayerService::HalloweenService().GetTimeRemaining(); });
  for (const auto& pack : _packs) pack->SetPosition(args);
  HidePreview();
  RefreshBought();
  return {};
}

void ModalHalloweenOffer::RefreshBought() {
  for (const auto& pack : _packs) pack->RefreshBought();
}

void ModalHalloweenOffer::ToggleGift(ShopBundleHalloweenItem& pack) {
  // A second click on the same gift closes its preview, while a click on the other pack's gift
  // refills the shared view.
  if (_previewedPack.Get() == &pack) return HidePreview();
  _preview->GetNode().SetActive(true);
  _preview->InitData(pack.GiftRewards(), pack.PreviewPivot());
  _preview->ResizeWidth(static_cast<int>(pack.GiftRewards().size()));
  _previewedPack = pack;
}

void ModalHalloweenOffer::HidePreview() {
  _preview->GetNode().SetActive(false);
  // Must be cleared along with the view, or the next click on that gift would be taken for a
  // closing one and show nothing.
  _previewedPack = {};
}

}  // namespace zv
