#pragma once

#include <optional>
#include <vector>

#include "core/pool/simple_pool.h"
#include "engine/navigation/view.h"
#include "ui/service/view_types.h"
#include "ui/toast/short_item_reward.h"

namespace zv {

using PoolShortItemReward = SimplePool<ShortItemReward>;

/// Floats rewards up from a point.
class ActivityToastShortReward final : public Activity {
 public:
  /// One every quarter of a second; several take turns to the left and the right of the point.
  Task<> ShowRewards(std::vector<ResourceItem> rewards, Vec2 startWorldPos);
  void ShowReward(const ResourceItem& resourceItem, Vec2 startWorldPos);

 private:
  void Build() override;

  std::optional<PoolShortItemReward> _pool;
};

template <>
struct ViewBinding<ActivityType::activity_toast_short_reward> : Binds<ActivityToastShortReward> {};

}  // namespace zv
