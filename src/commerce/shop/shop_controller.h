#pragma once

#include <vector>

#include "core/messenger/subscription.h"
#include "core/types/game_product_id.h"
#include "core/types/product_position.h"
#include "engine/scene/component.h"

namespace zv {

class BaseShopBundleItem;
class ScrollView;

/// The scrolling list of the packs that can be bought now, filling its node. It stands still at its top until `OnShow`.
class ShopController final : public Component {
 public:
  /// `position` is what its cards tell analytics.
  explicit ShopController(ProductPosition position = ProductPosition::shop) : _position(position) {}

  /// For each time that the shop has come into view.
  void OnShow();
  void ReloadData();

 private:
  /// A heading, which shows as long as one of its cards does.
  struct Section {
    Ref<Node> heading;
    std::vector<Ref<BaseShopBundleItem>> cards;
  };

  void Build() override;
  void OnEnable() override;
  void OnDisable() override;
  void AddSection(const std::string& key);
  template <class Card>
  void AddCards(Node& parent, std::initializer_list<GameProductId> ids);

  ProductPosition _position;
  Ref<ScrollView> _scrollRect;
  std::vector<Section> _sections;
  SubscriptionList _subscriptions;
};

}  // namespace zv
