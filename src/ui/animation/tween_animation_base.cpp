/*
 * Plays the built animations together, in cycles. `StartPlaying` hooks the start of the first
 * animation, and `PlayCycle` hooks the completion of the last. `FinishCycle` then counts the pass
 * and either completes, plays again at once or waits in `PlayCycleAfter`. `CancelPending` drops
 * the hooks and the wait, so it comes first in each new play and in `Stop`.
 */
#include "ui/animation/tween_animation_base.h"

#include "ui/animation/animation_service.h"

namespace zv {

void TweenAnimationBase::OnCreate() {
  MyBehaviour::OnCreate();
  Rebuild();
}

void TweenAnimationBase::OnDisable() {
  // Disabling during the pause between two cycles ends the loop there; tweens in the middle of a
  // cycle are not stopped here.
  if (_pausing) CancelPending();
}

void TweenAnimationBase::Play() { AnimationService::Play(this); }

void TweenAnimationBase::PlayReverse() { StartPlaying(true); }

void TweenAnimationBase::Stop() {
  CancelPending();
  for (const AnimationPtr& animation : _animations) animation->Stop();
}

void TweenAnimationBase::Rebuild() {
  Stop();
  _animations = UIAnimationData ? BuildAnimations() : AnimationList();
}

bool TweenAnimationBase::IsPlaying() const {
  return _pausing || std::ranges::any_of(_animations, &IUIAnimation::IsPlaying);
}

Tween TweenAnimationBase::NativeAnimation() const {
  return _animations.empty() ? Tween() : _animations.front()->NativeAnimation();
}

float TweenAnimationBase::Duration() const { return UIAnimationData ? UIAnimationData->GetTotalDuration() : 0; }

void TweenAnimationBase::StartPlaying(bool reverse) {
  CancelPending();
  // With nothing to play, both signals still fire, so that whoever waits for the end is not left
  // waiting.
  if (_animations.empty()) {
    OnStart.Emit();
    OnComplete.Emit();
    return;
  }
  _completedLoops = 0;
  _isReverseCycle = reverse;
  _hooks.HookStart(*_animations.front(), [this] { OnStart.Emit(); });
  PlayCycle(reverse ? Action([this] { OnComplete.Emit(); }) : [this] { FinishCycle(); });
}

void TweenAnimationBase::PlayCycle(Action onCycleEnd) {
  _hooks.HookComplete(*_animations.back(), std::move(onCycleEnd));
  // A copy, as a listener to the start may rebuild.
  for (const AnimationPtr& animation : AnimationList(_animations)) {
    if (_isReverseCycle) {
      animation->PlayReverse();
    } else {
      animation->Restart();
    }
  }
}

void TweenAnimationBase::FinishCycle() {
  ++_completedLoops;
  const AnimationAsset data = UIAnimationData;
  // A `LoopCount` of 3 plays again after passes 1 and 2 and completes after pass 3; zero or less
  // never completes by itself.
  const bool again = data && data->Loop && (data->LoopCount <= 0 || _completedLoops < data->LoopCount);
  if (!again) return OnComplete.Emit();

  if (data->LoopMode == LoopType::Yoyo) _isReverseCycle = !_isReverseCycle;
  if (data->LoopInterval > 0 && IsActiveAndEnabled()) {
    _intervalRoutine = StartRoutine(PlayCycleAfter(data->LoopInterval));
  } else {
    PlayCycle([this] { FinishCycle(); });
  }
}

Routine TweenAnimationBase::PlayCycleAfter(float seconds) {
  _pausing = true;
  co_await Delay(seconds);
  _pausing = false;
  PlayCycle([this] { FinishCycle(); });
}

void TweenAnimationBase::CancelPending() {
  _hooks.Clear();
  _intervalRoutine.Stop();
  // A stopped routine does not reach its own line that clears the flag, so it is cleared here.
  _pausing = false;
}

}  // namespace zv
