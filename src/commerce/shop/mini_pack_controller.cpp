/*
 * Keeps one card for each product it can show and moves the cards between tabs as the config and
 * the purchases ask. RefreshView fills the tabs, then builds the dots from them, then shows the
 * first tab that has an active card. From there AutoSwipe and OnDragEnd both go through SlideTo,
 * and ShowTab commits the new index once the slide is over. The dots and _currentTabIndex hold
 * indexes into _tabs, so they are set anew after each rebuild.
 */
#include "commerce/shop/mini_pack_controller.h"

#include <algorithm>

#include "commerce/ads/ads_messages.h"
#include "commerce/shop/cards/shop_bundle_remove_ads_item.h"
#include "commerce/shop/cards/shop_bundle_small_pack_item.h"
#include "commerce/shop/dot_ui.h"
#include "commerce/shop/shop_service.h"
#include "core/messenger/world_messenger.h"
#include "core/pool/simple_pool.h"
#include "engine/tween/tweens.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/hit_area.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {

void MiniPackController::Build() {
  using enum GameProductId;
  // The viewport reaches this far above and below the node, 560 high for a node of 460, so that
  // the mask spares what hangs over a card's edges but still cuts off a tab sliding past the
  // sides.
  constexpr float kTagOverhang = 50;
  Node& node = GetNode();
  node.Add<HitArea>();
  _viewport = node.AddChild("viewport").Stretch(0, -kTagOverhang, 0, -kTagOverhang);
  _viewport->Add<ClipMask>();

  const auto position = _location == MiniPackLocation::time_up ? ProductPosition::revive : ProductPosition::booster;
  // The cards are built once, under an inactive node, and stay out of sight until RebuildTabs
  // moves the picked ones into a tab.
  Node& spare = node.AddChild("spare_cards").SetActive(false);
  for (const GameProductId id : {dont_stop_now, starter_pack, small_pack, medium_pack, ultra_pack, coin_pack_1,
                                 coin_pack_2, coin_pack_3, coin_pack_4, coin_pack_5, coin_pack_6})
    _packs.emplace_back(BaseShopBundleItem::AddTo<ShopBundleSmallPackItem>(spare, id, position));
  _packs.emplace_back(BaseShopBundleItem::AddTo<ShopBundleRemoveAdsItem>(spare, remove_ad, position));

  _dotPool =
      std::make_shared<SimplePool<DotUI>>([](Node& holder) -> DotUI& { return holder.AddChild("dot").Add<DotUI>(); },
                                          kit::Row(node, "dots", 18).Anchor(anchor::kBottom).At(0, -22));
}

// Subscribed here and not in OnEnable, so that a purchase still reaches the callback while the
// carousel is disabled.
void MiniPackController::OnCreate() { WorldMessenger::Sub(this, &MiniPackController::OnPurchased); }

void MiniPackController::OnEnable() {
  _subscriptions = {WorldMessenger::Sub<ShopUnlockPackMessage>(this, &MiniPackController::RefreshView),
                    WorldMessenger::Sub<ShopLockPackMessage>(this, &MiniPackController::RefreshView),
                    WorldMessenger::Sub<ActiveRemoveAdMessage>(this, &MiniPackController::RefreshView)};
  RefreshView();
  // Comes after the refresh, because it starts the routine only if there are two tabs or more, and
  // the refresh creates them.
  ResetAutoSwipe();
}

void MiniPackController::OnDisable() {
  PubSubExtension::UnsubscribeAll(_subscriptions);
  _autoSwipe.Stop();
  _dotPool->ReleaseAll();
  _dots.clear();
}

void MiniPackController::OnPurchased(const ShopBundlePurchasedMessage& message) {
  if (FindCard(message.GameProductId)) PlayerService::ShopService().AddMiniPackBought(message.GameProductId);
  if (_onPurchased) _onPurchased(message.GameProductId);
  if (IsActiveAndEnabled()) RefreshView();
}

void MiniPackController::RefreshView() {
  // A running slide holds an index chosen from the old tabs, so it must not go on over the new
  // ones.
  StopTweens(*this);
  RebuildTabs();
  RebuildDots();
  ShowTab(NextValidTab(-1, 1));
}

void MiniPackController::RebuildTabs() {
  // Tabs are never removed, so hiding the cards first also empties those left over from a longer
  // list. It leaves no valid tab at all when the config is missing.
  for (const auto& card : _packs) card->GetNode().SetActive(false);
  const std::vector<MiniPackTabConfig>* tabs = MFirebaseRemoteConfig::GetMiniPackRemoteConfig().GetTabs(_location);
  if (!tabs)
    return LogHelper::LogWarningFormat("[MiniPack] {0} không có config cho location {1}", GetNode().Name(), _location);

  while (_tabs.size() < tabs->size()) _tabs.emplace_back(_viewport->AddChild(fmt::format("tab_{}", _tabs.size())));
  for (size_t i = 0; i < tabs->size(); ++i) {
    // A card has one parent, so a pack picked for two tabs ends up in the later one. A tab with
    // nothing to sell stays empty and is passed over.
    if (BaseShopBundleItem* card = PickPack((*tabs)[i].packs)) card->GetNode().SetParent(*_tabs[i]).SetActive(true);
  }
}

BaseShopBundleItem* MiniPackController::FindCard(GameProductId id) const {
  const auto card = std::ranges::find_if(_packs, [id](const auto& pack) { return pack->GameProductId() == id; });
  return card != _packs.end() ? card->Get() : nullptr;
}

// For a queue A, B, C where A and C were bought before and B is not on sale, the result is C; had
// C not been bought, it would be returned at once. Null means that nothing in the queue is on
// sale.
BaseShopBundleItem* MiniPackController::PickPack(const std::vector<GameProductId>& queue) const {
  const ShopService& shop = PlayerService::ShopService();
  BaseShopBundleItem* boughtBefore = nullptr;
  for (const GameProductId id : queue) {
    BaseShopBundleItem* card = FindCard(id);
    if (!card) {
      LogHelper::LogWarningFormat("[MiniPack] {0} chưa có prefab cho gói {1} trong config", GetNode().Name(), id);
    } else if (shop.CanBuyProduct(id)) {
      if (!shop.HasBoughtInMiniPack(id)) return card;
      boughtBefore = card;
    }
  }
  return boughtBefore;
}

void MiniPackController::RebuildDots() {
  _dotPool->ReleaseAll();
  _dots.clear();
  std::vector<int> validTabs;
  for (int i = 0; i < std::ssize(_tabs); ++i) {
    if (IsValidTab(i)) validTabs.push_back(i);
  }
  // A single page needs no dots.
  if (validTabs.size() < 2) return;
  for (const int tab : validTabs) _dots.emplace_back(tab, _dotPool->GetItem());
}

// Asks for the card's own flag, because ShowTab deactivates the tab around it and a card in a
// hidden tab must still count.
bool MiniPackController::IsValidTab(int index) const {
  return std::ranges::any_of(_tabs[index]->Children(), &Node::IsActiveSelf);
}

// Tries each tab once, wrapping at both ends: with four tabs, from 0 by -1 gives ((0 - 1) % 4 + 4)
// % 4 = 3. The last try is the starting tab itself, so a lone valid tab is its own neighbour.
int MiniPackController::NextValidTab(int from, int step) const {
  const int count = static_cast<int>(_tabs.size());
  for (int tries = 1; tries <= count; ++tries) {
    const int index = ((from + tries * step) % count + count) % count;
    if (IsValidTab(index)) return index;
  }
  return -1;
}

void MiniPackController::ShowTab(int index) {
  _currentTabIndex = index;
  for (int i = 0; i < std::ssize(_tabs); ++i) _tabs[i]->At(0, 0).SetActive(i == index);
  for (const auto& [tab, dot] : _dots) dot->SetActive(tab == index);
}

void MiniPackController::ResetAutoSwipe() {
  _autoSwipe.Stop();
  if (_tabs.size() >= 2) _autoSwipe = StartRoutine(AutoSwipe());
}

Routine MiniPackController::AutoSwipe() {
  while (true) {
    co_await DelayReal(AutoSwipeInterval);
    SlideTo(NextValidTab(_currentTabIndex, 1));
  }
}

void MiniPackController::OnDragEnd(const PointerEvent& event) {
  const float distance = event.position.x - event.pressPosition.x;
  if (_tabs.size() < 2 || std::abs(distance) < SwipeDragThreshold) return;
  const int next = NextValidTab(_currentTabIndex, distance < 0 ? 1 : -1);
  if (next < 0) return;
  ResetAutoSwipe();
  SlideTo(next);
}

void MiniPackController::SlideTo(int index) {
  // The index may be -1 or the current tab, as NextValidTab returns when there is nowhere to go. A
  // slide under way is left to finish.
  if (index < 0 || index == _currentTabIndex || IsTweening(*this)) return;
  const float distance = GetNode().Size().x * (index > _currentTabIndex ? 1.0f : -1.0f);
  _tabs[index]->At(distance, 0).SetActive(true);
  // Moves both tabs one width apart: from tab 1 to tab 2 at a width of 1000, the new one goes from
  // 1000 to 0 and the old one from 0 to -1000. It reads _currentTabIndex on each call, so that
  // index must not change before the slide ends.
  const auto place = [this, index, distance](float x) {
    _tabs[index]->At(x, 0);
    _tabs[_currentTabIndex]->At(x - distance, 0);
  };
  tween::Value(*this, distance, 0.0f, SwipeAnimDuration, place)
      .Eased(Ease::OutCubic)
      .RealTime()
      .OnComplete([this, index] { ShowTab(index); });
}

}  // namespace zv
