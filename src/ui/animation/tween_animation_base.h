#pragma once

#include "ui/animation/animation_snapshot.h"
#include "ui/animation/my_behaviour.h"
#include "ui/animation/one_shot_hooks.h"

namespace zv {

/// Plays one animation asset on its own node, with the asset's loops. The tweens are built when the component is
/// created, from the pose that the node has then; `Rebuild` after changing the asset or moving the node, and after
/// `Stop`, which on the sequence back-end ends them for good. `AnimationService` awaits and restores it.
class TweenAnimationBase : public MyBehaviour, public IUIAnimation {
 public:
  explicit TweenAnimationBase(AnimationAsset data = nullptr, bool ignoreTimeScale = false)
      : UIAnimationData(std::move(data)), IgnoreTimeScale(ignoreTimeScale) {}

  void Play() override;
  /// One pass, whatever the asset's loops.
  void PlayReverse() override;
  void Stop() override;
  void Rebuild();
  bool IsPlaying() const override;
  Tween NativeAnimation() const override;
  /// Without loops.
  float Duration() const override;
  const AnimationList& Animations() const { return _animations; }

  using IUIAnimation::OnStart;
  AnimationAsset UIAnimationData;
  bool IgnoreTimeScale;
  /// From just before the last forward play.
  AnimationSnapshot Snapshot;

 protected:
  /// Called only when there is an asset.
  virtual AnimationList BuildAnimations() = 0;
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override { Stop(); }

 private:
  friend class AnimationService;

  void StartPlaying(bool reverse);
  void PlayCycle(Action onCycleEnd);
  void FinishCycle();
  Routine PlayCycleAfter(float seconds);
  void CancelPending();

  AnimationList _animations;
  int _completedLoops = 0;
  bool _isReverseCycle = false;
  OneShotHooks _hooks;
  RoutineHandle _intervalRoutine;
  bool _pausing = false;
};

}  // namespace zv
