#pragma once

#include "engine/tween/tween.h"
#include "ui/kit/kit.h"

namespace zv {

class ItemReward;

/// The bar towards the streak's next reward, with that reward on its right end. It fills its node.
class WinStreakNextRewardProgressUI final : public Component {
 public:
  void ShowCurrentNextRewardProgress();
  /// Counts the waiting points in, and hands out every reward that they reach, one popup after the other.
  Task<> ShowOldNextRewardProgress(Action onComplete);

 private:
  void Build() override;
  void ShowNextReward();
  void ShowPoints(int points, int required);
  Sequence CountUp(int from, int to, int required);
  Task<> HandOutNextReward();

  Ref<kit::Progress> _bar;
  Ref<ItemReward> _nextRewardItem;
};

}  // namespace zv
