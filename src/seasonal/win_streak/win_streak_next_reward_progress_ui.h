#pragma once

#include "engine/tween/tween.h"
#include "ui/kit/kit.h"

namespace zv {

class ItemReward;
struct WinStreakRewardConfigCsv;

/// The bar towards the streak's next reward, with that reward on its right end. It fills its node.
class WinStreakNextRewardProgressUI final : public Component {
 public:
  void ShowCurrentNextRewardProgress();
  /// Counts the waiting points in, and hands out every reward that they reach, one popup after the other.
  Task<> ShowOldNextRewardProgress(Action onComplete);

 private:
  void Build() override;
  /// The bar towards the next reward from `previousPoint` to `currentPoint`, and the reward.
  Sequence SetupNextRewardProgress(int currentPoint, int previousPoint, bool isAnimated);
  /// With no reward left, a full bar that says so. Animated, the bar and the count run together.
  Sequence SetupProgress(int currentPoint, int previousPoint, const WinStreakRewardConfigCsv* nextReward,
                         bool isAnimated);
  void ShowPoints(int points, int required);
  Task<> HandOutNextReward();

  Ref<kit::Progress> _bar;
  Ref<ItemReward> _nextRewardItem;
};

}  // namespace zv
