#pragma once

#include <functional>
#include <memory>

#include "campaign/resources/mini_pack.h"
#include "commerce/shop/shop_messages.h"
#include "core/messenger/subscription.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "remoteconfig/records/mini_pack_remote_config.h"

namespace zv {

class BaseShopBundleItem;
class DotUI;
template <class T>
class SimplePool;

/// The carousel of packs inside an offer, on a node of 1000 by 460 with its dots just below. Each configured tab shows
/// one pack of its queue, and the tabs slide by themselves or on a drag.
class MiniPackController final : public Component, public IDragHandler, public IMiniPack {
 public:
  static constexpr float AutoSwipeInterval = 5;
  /// In pixels.
  static constexpr float SwipeDragThreshold = 50;
  static constexpr float SwipeAnimDuration = 0.3f;

  explicit MiniPackController(MiniPackLocation location) : _location(location) {}

  /// Is told of every bundle that is bought while the carousel exists.
  void SetCallback(std::function<void(GameProductId)> onPurchased) override { _onPurchased = std::move(onPurchased); }
  /// Starts the wait for the next automatic slide over.
  void ResetAutoSwipe();

 private:
  void Build() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool AcceptsDrag(Axis axis) const override { return axis == Axis::Horizontal; }
  void OnDragEnd(const PointerEvent& event) override;
  void OnPurchased(const ShopBundlePurchasedMessage& message);

  void RefreshView();
  void RebuildTabs();
  BaseShopBundleItem* FindCard(GameProductId id) const;
  /// The first pack on sale that was never bought from a carousel, or else the last one on sale.
  BaseShopBundleItem* PickPack(const std::vector<GameProductId>& queue) const;
  void RebuildDots();
  bool IsValidTab(int index) const;
  /// -1 when no tab shows a pack.
  int NextValidTab(int from, int step) const;
  void ShowTab(int index);

  Routine AutoSwipe();
  void SlideTo(int index);

  MiniPackLocation _location;
  std::function<void(GameProductId)> _onPurchased;
  std::vector<Ref<BaseShopBundleItem>> _packs;
  Ref<Node> _viewport;
  std::vector<Ref<Node>> _tabs;
  std::shared_ptr<SimplePool<DotUI>> _dotPool;
  /// Each with the index of its tab.
  std::vector<std::pair<int, Ref<DotUI>>> _dots;
  int _currentTabIndex = 0;
  RoutineHandle _autoSwipe;
  SubscriptionList _subscriptions;
};

}  // namespace zv
