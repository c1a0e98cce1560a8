/*
 * Starts animations, turns their completion into tasks, and returns nodes to the values they had
 * before. For tween components and containers, `Play` takes a snapshot, rebuilds where an effect
 * needs it, and only then starts. `Restore` stops first and then spends that snapshot. The
 * awaiting versions hang a `Waiter` on the completion callback, and a poll in the update phase
 * watches the token.
 */
#include "ui/animation/animation_service.h"

#include <utility>

#include "engine/scene/node.h"
#include "ui/animation/tween_animation_base.h"
#include "ui/animation/ui_animation_container.h"

namespace zv {
namespace {

/// One wait for an animation. The callback that ends it owns it, so it is cancelled when that is dropped uncalled.
class Waiter : public Tracked {
 public:
  explicit Waiter(CancelToken cancel) : _cancel(std::move(cancel)) {}

  /// Calls `start` with the waiter, unless the token has already fired.
  static Task<> Run(CancelToken cancel, const std::function<void(std::shared_ptr<Waiter>)>& start) {
    const auto waiter = std::make_shared<Waiter>(std::move(cancel));
    if (waiter->Poll()) return waiter->_ended.GetTask();
    // Only a weak pointer, so that the poll does not keep alive a waiter whose callback was
    // dropped. The lock holds the waiter while `Poll` runs, and the poll reports that it is
    // finished once the waiter is gone or has ended.
    Scheduler::Add(WaitPhase::Update, [weak = std::weak_ptr(waiter)] {
      const auto live = weak.lock();
      return !live || live->Poll();
    });
    start(waiter);
    return waiter->_ended.GetTask();
  }

  void End() {
    EndLife();
    // The order matters: a completion that arrives after the token fired, but before the next
    // poll, still ends the wait as cancelled.
    if (_cancel.IsCancelled()) _ended.Cancel();
    _ended.Complete();
  }

 private:
  bool Poll() {
    if (_cancel.IsCancelled()) End();
    return _ended.IsDone();
  }

  Completion<> _ended;
  CancelToken _cancel;
};

Task<> Await(IUIAnimation* animation, void (IUIAnimation::*play)(), CancelToken cancel) {
  if (!animation) return {};
  return Waiter::Run(std::move(cancel), [&](const std::shared_ptr<Waiter>& waiter) {
    // Connected before playing, so that an animation that completes at once is not missed.
    animation->OnComplete.Connect(waiter.get(), [waiter] { waiter->End(); });
    (animation->*play)();
  });
}

}  // namespace

void AnimationService::Play(IUIAnimation* animation) {
  if (auto* component = dynamic_cast<TweenAnimationBase*>(animation)) {
    const UIAnimationData* data = component->UIAnimationData.get();
    // Taken before anything is rebuilt or started, while the node still has its untouched values.
    // Without data no channel is captured, and a later `Restore` changes nothing.
    component->Snapshot = AnimationSnapshot::Capture(component->GetNode(), AnimationSnapshot::ChannelsOf(data));
    // The sequence factories read the current value when a tween is built, not when it begins, so
    // an older build would start from an outdated value.
    if (data && data->HasFromCurrent()) component->Rebuild();
    component->StartPlaying(false);
  } else if (animation) {
    animation->Play();
  }
}

void AnimationService::PlayReverse(IUIAnimation* animation) {
  if (animation) animation->PlayReverse();
}

// Calls the animation's own virtual `Play`, not the static one above. The container version below
// does go through the static one.
Task<> AnimationService::PlayAsync(IUIAnimation* animation, CancelToken cancel) {
  return Await(animation, &IUIAnimation::Play, std::move(cancel));
}

Task<> AnimationService::PlayReverseAsync(IUIAnimation* animation, CancelToken cancel) {
  return Await(animation, &IUIAnimation::PlayReverse, std::move(cancel));
}

void AnimationService::Restore(IUIAnimation* animation) {
  auto* component = dynamic_cast<TweenAnimationBase*>(animation);
  if (!component) return;
  // Stopped first, or the running tween would write over the restored values.
  component->Stop();
  std::exchange(component->Snapshot, {}).Restore(component->GetNode());
}

void AnimationService::Play(UIAnimationContainer* container, const std::string& key, Action onStart,
                            Action onComplete) {
  if (!container) return;
  const AnimationAsset data = container->DataFor(key);
  // A container has one snapshot for all its keys: playing a second key replaces what was kept for
  // the first.
  container->Snapshot = AnimationSnapshot::Capture(container->GetNode(), AnimationSnapshot::ChannelsOf(data.get()));
  if (data && data->HasFromCurrent()) container->RebuildKey(key);
  container->StartPlaying(key, std::move(onStart), std::move(onComplete));
}

Task<> AnimationService::PlayAsync(UIAnimationContainer* container, const std::string& key, CancelToken cancel) {
  if (!container) return {};
  return Waiter::Run(std::move(cancel), [&](const std::shared_ptr<Waiter>& waiter) {
    Play(container, key, {}, [waiter] { waiter->End(); });
  });
}

void AnimationService::Restore(UIAnimationContainer* container) {
  if (!container) return;
  container->StopAll();
  // The exchange leaves an empty snapshot behind, so a second call in a row puts nothing back.
  std::exchange(container->Snapshot, {}).Restore(container->GetNode());
}

}  // namespace zv
