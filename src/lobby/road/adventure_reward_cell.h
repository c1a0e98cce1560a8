#pragma once

#include "campaign/resources/item_reward.h"
#include "lobby/road/adventure_road_cell.h"

namespace zv {

/// A reward whose coins and boosters are counted with an "x".
class AdventureRewardItem final : public ItemReward {
 public:
  void LoadValue(const ResourceItem& item, bool addPlus) override;
};

/// A small reward on the road, beside its level.
class AdventureRewardCell final : public AdventureRoadCell {
 public:
  /// For the next node to reach.
  void SetGlow(bool glows);
  void RefreshCellView() override;

 private:
  void Build() override;
  void OnEnable() override { RestartGlow(); }
  void OnDisable() override { _glowAnim.Stop(); }
  void RestartGlow();

  Ref<Image> _glow;
  Ref<Image> _pill;
  Ref<Text> _levelTxt;
  Ref<AdventureRewardItem> _itemReward;
  Ref<Node> _claimedBadge;
  Tween _glowAnim;
};

}  // namespace zv
