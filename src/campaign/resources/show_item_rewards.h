#pragma once

#include <functional>
#include <vector>

#include "campaign/resources/item_reward.h"

namespace zv {

/// Shows a list of rewards as children of its node, whose layout places them. It keeps its views for the next list.
///
///     _rewards = kit::Row(card, "rewards").Add<ShowItemRewards>(140);
class ShowItemRewards final : public Component {
 public:
  /// Adds a reward view to a fresh node.
  using Template = std::function<ItemReward&(Node& node)>;

  explicit ShowItemRewards(float itemWidth = ItemReward::kWidth, bool onTile = false);
  explicit ShowItemRewards(Template makeView) : _makeView(std::move(makeView)) {}

  void ShowData(const std::vector<ResourceItem>& items);

  /// Its views show unlimited hearts with the special icon, as a popup that hands them over does.
  bool showSpecialUnlimitedHeart = false;
  /// In list order; those beyond the last list are inactive.
  const std::vector<Ref<ItemReward>>& Views() const { return _views; }

 private:
  Template _makeView;
  std::vector<Ref<ItemReward>> _views;
};

}  // namespace zv
