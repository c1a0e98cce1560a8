/*
 * Lets the stage bar reuse a chest: Setup binds it to a stage, picture, state and click handler,
 * and may run again on the same view.
 */
#pragma once

#include "engine/values/enum.h"
#include "ui/kit/kit.h"

namespace zv {

class TweenCUIAnimation;

ZV_ENUM(HalloweenChestState, locked, current, claimable, claimed);

/// One stage's gift on the stage bar. It bounces while it can be claimed.
class HalloweenStageChestView final : public Component {
 public:
  using Handler = std::function<void(HalloweenStageChestView&)>;

  void Setup(int stage, const Sprite* picture, HalloweenChestState state, Handler onClick);
  void SetState(HalloweenChestState state);
  void PlayBecomeClaimable();

  // Counts from 1, as the bar passes index + 1; 0 until Setup.
  int Stage() const { return _stage; }
  const Node& PreviewPivot() const { return *_previewPivot; }

 private:
  void Build() override;
  void StartBounce();

  Ref<Button> _chestBtn;
  Ref<Image> _chestImage;
  Ref<Text> _stageTxt;
  Ref<Node> _doneObj;
  Ref<Node> _notiObj;
  Ref<Node> _previewPivot;
  Ref<TweenCUIAnimation> _claimablePunch;
  Ref<TweenCUIAnimation> _claimableBounce;
  int _stage = 0;
  // Receives this view, so one handler can serve several chests and tell them apart by Stage().
  Handler _onClick;
};

}  // namespace zv
