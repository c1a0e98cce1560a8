#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace zv {

class BattlePassLevelElementUI;
class BonusBankUI;
class PreviewItemRewardUI;
class ScrollView;

namespace kit {
class Progress;
}

/// The reward whose chest is being previewed.
struct IndexPreviewReward {
  int level = -1;
  bool isPremium = false;

  static const IndexPreviewReward None;
  bool operator==(const IndexPreviewReward&) const = default;
};
inline constexpr IndexPreviewReward IndexPreviewReward::None{};

/// The pass's list, filling its node: a row of two rewards for each level, either side of a bar that runs down to the
/// level reached, and the bonus bank at the end. What lies below the level reached is dimmed.
class BattlePassLevelRewardController final : public Component {
 public:
  /// Makes the rows. The list stands still until `EnableScroll`.
  Task<> Initialize();
  void EnableScroll();
  Task<> ScrollToTop(float seconds);
  /// Brings every cell's state and the bank up to date.
  void ReloadAllItem();
  void ReloadPremiumReward();
  void HandleOnPurchasePremiumPass();
  /// Claims the reward if it can, and otherwise opens or closes a chest's preview. True when it claimed.
  bool HandleOnClick(int level, bool isPremium, const Node& anchor);
  void HandleOnShowPreview(int level, bool isPremium, const Node& anchor);
  void HandleOnHidePreview();
  BattlePassLevelElementUI& FirstLevelElementUI() const;

 private:
  void Build() override;
  Task<> SetUpLevelRewards();
  void AddTracks(float length);
  void SetUpProgressBar(int level);
  void SetUpBoundaryLine(int level);
  void UpdateLockedOverlay();
  Task<> RecordPreview(IndexPreviewReward index);

  Ref<ScrollView> _scroll;
  /// Over the rows, in the content's space.
  Ref<Node> _containerHolderLevel;
  Ref<PreviewItemRewardUI> _previewRewardUI;
  Ref<kit::Progress> _progressSlider;
  Ref<Node> _boundaryLine;
  Ref<Node> _lockedOverlay;
  IndexPreviewReward _index;
  std::vector<Ref<BattlePassLevelElementUI>> _levelElements;
  Ref<BonusBankUI> _bonusBankUI;
};

}  // namespace zv
