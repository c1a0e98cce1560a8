/*
 * Shows a list through a pool of reward views that grows on demand and switches off its surplus.
 */
#include "campaign/resources/show_item_rewards.h"

#include "engine/scene/node.h"

namespace zv {

ShowItemRewards::ShowItemRewards(float itemWidth, bool onTile)
    : _makeView([itemWidth, onTile](Node& node) -> ItemReward& {
        auto& view = node.Add<ItemReward>(onTile);
        node.Sized(itemWidth, itemWidth * ItemReward::kHeight / ItemReward::kWidth);
        return view;
      }) {}

void ShowItemRewards::ShowData(const std::vector<ResourceItem>& items) {
  // Views are added but not removed: after a list of five, a list of two fills views 0 and 1 and
  // deactivates 2 to 4.
  while (_views.size() < items.size())
    _views.emplace_back(_makeView(GetNode().AddChild(fmt::format("reward_{}", _views.size()))));
  for (std::size_t i = 0; i < _views.size(); ++i) {
    _views[i]->showSpecialUnlimitedHeart = showSpecialUnlimitedHeart;
    if (i < items.size()) _views[i]->SetData(items[i]);
    _views[i]->GetNode().SetActive(i < items.size());
  }
}

}  // namespace zv
