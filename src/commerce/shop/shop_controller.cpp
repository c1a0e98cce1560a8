/*
 * Builds the shop as one scrolling list of sections, each a heading with its cards, and shows only
 * what can be bought. Build creates all the cards once; ReloadData then switches them on and off,
 * on enabling and after each message that may change the offer. OnEnable holds back the cards'
 * view tracking, and the host calls OnShow once the shop has arrived, which lets it go.
 */
#include "commerce/shop/shop_controller.h"

#include "analytics/applovin_tracker.h"
#include "commerce/ads/ads_messages.h"
#include "commerce/purchases/iap_manager.h"
#include "commerce/shop/cards/shop_bundle_battle_pass_item.h"
#include "commerce/shop/cards/shop_bundle_black_friday_item.h"
#include "commerce/shop/cards/shop_bundle_coin_item.h"
#include "commerce/shop/cards/shop_bundle_remove_ads_item.h"
#include "commerce/shop/cards/shop_bundle_small_pack_item.h"
#include "commerce/shop/shop_service.h"
#include "core/helpers/scroll_rect_extension.h"
#include "core/messenger/world_messenger.h"
#include "engine/ui/grid_layout.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"

namespace zv {
namespace {

constexpr float kCardGap = 30;
constexpr float kTileGap = 22;
constexpr int kTilesPerRow = 3;
/// Room for what a host hangs over the list's upper edge.
constexpr float kTopPadding = 70;

}  // namespace

// Puts the cards in the section added last, so AddSection must come first. The parent only decides
// where they are laid out, which lets the coin tiles sit in a grid of their own.
template <class Card>
void ShopController::AddCards(Node& parent, std::initializer_list<GameProductId> ids) {
  for (const GameProductId id : ids)
    _sections.back().cards.emplace_back(BaseShopBundleItem::AddTo<Card>(parent, id, _position));
}

void ShopController::Build() {
  using enum GameProductId;
  _scrollRect = kit::ScrollList(GetNode(), "list", kCardGap);
  Node& list = _scrollRect->Content();
  list.Get<Layout>()->padding.top = kTopPadding;

  // The order of these calls is the order on the screen, since headings and cards are added to the
  // same list.
  AddSection("section_offers");
  AddCards<ShopBundleBlackFridayItem>(list, {black_friday});
  AddCards<ShopBundleSmallPackItem>(list, {starter_pack});
  AddCards<ShopBundleBattlePassItem>(list, {battle_pass_premium});
  AddCards<ShopBundleRemoveAdsItem>(list, {remove_ad});

  AddSection("section_bundles");
  AddCards<ShopBundleSmallPackItem>(list, {small_pack, medium_pack, ultra_pack});

  AddSection("section_coins");
  // The height starts at 0 and the grid sets it from its content: six coin packs, three to a row,
  // make two rows when all are on sale.
  Node& tiles = list.AddChild("tiles").Sized(BaseShopBundleItem::kWidth, 0);
  tiles.Add<GridLayout>(ShopBundleCoinItem::kSize, Vec2(kTileGap, kCardGap), kTilesPerRow).fitToContent = true;
  AddCards<ShopBundleCoinItem>(tiles, {coin_pack_1, coin_pack_2, coin_pack_3, coin_pack_4, coin_pack_5, coin_pack_6});
}

void ShopController::AddSection(const std::string& key) {
  Node& heading = kit::Picture(_scrollRect->Content(), key, "Kit/plate_wood").Sized(620, 124).GetNode();
  kit::Label(heading, "title", ShopText(key), kit::Outlined(56)).Stretch(60, 10, 60, 28);
  // Starts without cards; AddCards fills it. The heading is kept so that ReloadData can hide it.
  _sections.push_back({.heading = heading});
}

void ShopController::OnEnable() {
  // The cards are switched first, so that the scroll is set up over the list as it will show.
  ReloadData();
  ScrollRectExtension::ScrollSetUp(*_scrollRect, ScrollDirection::VERTICAL, 1);
  // Or the cards would report one view while the shop slides in, and another after `OnShow`.
  for (const Section& section : _sections) {
    for (const auto& card : section.cards) card->HoldTrackingProductShow();
  }
  _subscriptions = {WorldMessenger::Sub<ShopBundleTimeoutMessage>(this, &ShopController::ReloadData),
                    WorldMessenger::Sub<ShopUnlockPackMessage>(this, &ShopController::ReloadData),
                    WorldMessenger::Sub<ShopLockPackMessage>(this, &ShopController::ReloadData),
                    WorldMessenger::Sub<ShopBundlePurchasedMessage>(this, &ShopController::ReloadData),
                    WorldMessenger::Sub<ActiveRemoveAdMessage>(this, &ShopController::ReloadData)};
}

void ShopController::OnDisable() { PubSubExtension::UnsubscribeAll(_subscriptions); }

void ShopController::OnShow() {
  ApplovinTracker::LogGameShopEnter();
  // Not awaited, so the shop can be used while purchases are still being set up.
  IAPManager::InitAsync().Forget();
  _scrollRect->SetEnabled(true);
  for (const Section& section : _sections) {
    // Ends the hold from OnEnable, so the views are reported from here on.
    for (const auto& card : section.cards) card->SetTrackingProductShow();
  }
}

// A section's heading stays as long as one of its cards is on sale: with only remove_ad left among
// the offers, the heading and that card show and the other three are hidden. Cards are hidden and
// not destroyed, so a pack that comes back on sale needs no rebuild.
void ShopController::ReloadData() {
  for (const Section& section : _sections) {
    bool sellsAny = false;
    for (const auto& card : section.cards) {
      const bool isOnSale = PlayerService::ShopService().CanBuyProduct(card->GameProductId());
      card->GetNode().SetActive(isOnSale);
      sellsAny |= isOnSale;
    }
    section.heading->SetActive(sellsAny);
  }
}

}  // namespace zv
