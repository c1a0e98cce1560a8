#pragma once

#include "engine/tween/tween.h"
#include "seasonal/halloween/views/halloween_stage_chest_view.h"
#include "seasonal/halloween/views/view_pool.h"

namespace zv {

/// A gift for each stage along a track, which is filled up to the last cleared one.
class HalloweenStageBar final : public Component {
 public:
  void Build(int stageCount, int completed, int claimed, const HalloweenStageChestView::Handler& onChestClick);
  static HalloweenChestState GetChestState(int index, int completed, int claimed);
  /// Ends with that stage's chest turning claimable.
  Task<> PlayFillTo(int completed);

  float fillDuration = 0.8f;

 private:
  void Build() override;
  float FillFor(int completed) const;

  Ref<kit::Progress> _track;
  Ref<Node> _chestHolder;
  ViewPool<HalloweenStageChestView> _chests;
  Tween _fillTween;
};

}  // namespace zv
