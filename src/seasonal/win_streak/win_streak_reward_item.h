#pragma once

#include <functional>
#include <optional>

#include "core/types/resource_item.h"
#include "ui/kit/kit.h"

namespace zv {

class ItemReward;

struct WinStreakRewardItemData {
  std::optional<ResourceItem> Reward;
  int RewardIndex = 0;
  int PointMilestone = 0;
  bool IsClaimed = false;
  /// The points are going towards it.
  bool IsNext = false;
  bool IsClaimable = false;
  float ProgressToMilestone = 0;
};

/// A rung of the streak's ladder: its number on the rail, and a card with its reward.
class WinStreakRewardItem final : public Component {
 public:
  static constexpr float kHeight = 240;
  /// Gets the reward's index, and where a preview of it belongs.
  using OnClicked = std::function<void(int index, const Node& previewPivot)>;

  void SetData(const WinStreakRewardItemData& data, OnClicked onClicked);

 private:
  void Build() override;

  int _rewardIndex = 0;
  OnClicked _onClicked;
  Ref<Image> _railFill;
  Ref<Image> _numberPlate;
  Ref<Text> _pointText;
  Ref<Image> _card;
  Ref<ItemReward> _itemReward;
  Ref<Node> _claimedIndicator;
  Ref<Node> _lockedIndicator;
};

}  // namespace zv
