/*
 * Shows rewards one after another, each on an item from a pool under its own node.
 */
#include "ui/toast/activity_toast_short_reward.h"

#include "engine/ui/canvas.h"

namespace zv {
namespace {

/// In canvas units: as many world units would be far off the screen.
constexpr float kSideOffset = 75;
constexpr float kInterval = 0.25f;

}  // namespace

void ActivityToastShortReward::Build() {
  _pool.emplace([](Node& parent) -> auto& { return parent.AddChild("short_reward").Add<ShortItemReward>(); },
                GetNode());
}

Task<> ActivityToastShortReward::ShowRewards(std::vector<ResourceItem> rewards, Vec2 startWorldPos) {
  // A single reward stays on the point; three go left, right, left.
  const float offset = rewards.size() > 1 ? kSideOffset * Canvas::WorldPerUnit() : 0;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // No wait before the first, so three rewards start at about 0, 0.25 and 0.5 seconds.
    if (i > 0) co_await Delay(kInterval, DestroyToken());
    ShowReward(rewards[i], startWorldPos + Vec2(i % 2 == 0 ? -offset : offset, 0));
  }
}

void ActivityToastShortReward::ShowReward(const ResourceItem& resourceItem, Vec2 startWorldPos) {
  ShortItemReward& item = _pool->GetItem();
  // Comes before `Play`, which measures the rise from the node's current position.
  item.GetNode().SetPosition(startWorldPos);
  item.Play(resourceItem);
}

}  // namespace zv
