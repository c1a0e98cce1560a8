/*
 * Runs a track as a coroutine that waits out each step's delay, plays the step's components
 * together and goes on when all are done. A play in progress has an entry in `_running` with its
 * cancel source, and removing that entry is how a stop, a restore or a newer play ends it.
 * `PlayAndForget` wraps the same coroutine and turns a cancellation into a quiet end.
 */
#include "ui/animation/ui_animation_sequencer.h"

#include <limits>

#include "engine/base/scope_exit.h"
#include "ui/animation/animation_service.h"

namespace zv {
namespace {

// A looping asset of 0.5 seconds with a `LoopCount` of 3 gives 1.5. Infinity carries through the
// sums in `GetDuration`.
float LengthOf(const UIAnimationData* data) {
  if (!data) return 0;
  if (!data->Loop) return data->GetTotalDuration();
  return data->LoopCount > 0 ? data->GetTotalDuration() * static_cast<float>(data->LoopCount)
                             : std::numeric_limits<float>::infinity();
}

Task<> PlayStep(const UIAnimationSequencer::Step& step, const CancelToken& cancel) {
  std::vector<Task<>> plays;
  for (const Ref<TweenAnimationBase>& component : step.Animations) {
    if (!component) continue;
    // Done when the step begins, not when the track does, so that what earlier steps did to the
    // node is already in place.
    component->Rebuild();
    plays.push_back(AnimationService::PlayAsync(component.Get(), cancel));
  }
  return WhenAll(std::move(plays));
}

}  // namespace

Task<> UIAnimationSequencer::PlayAsync(std::string key, CancelToken cancel) {
  const Track* track = FindTrack(key);
  // An unknown key ends normally, not as cancelled, so `PlayAndForget` still calls its
  // `onComplete`.
  if (!track) co_return;
  // Must come before the new entry is made, because it erases whatever the key has in `_running`.
  Stop(key);
  // Counted over all keys. When play 2 replaces play 1 of a key, the cleanup of 1 finds the number
  // 2 in the entry and leaves it alone.
  const int play = ++_plays;
  Running& running = _running[key];
  running.play = play;
  const CancelToken linked = running.source.Token().Or(std::move(cancel)).Or(DestroyToken());
  // A newer play of the key owns the entry by then, and keeps it.
  const ScopeExit done([this, key, play] {
    if (const auto entry = _running.find(key); entry != _running.end() && entry->second.play == play)
      _running.erase(entry);
  });
  for (const Step& step : track->Steps) {
    if (step.Delay > 0) co_await (_ignoreTimeScale ? DelayReal(step.Delay, linked) : Delay(step.Delay, linked));
    co_await PlayStep(step, linked);
  }
}

Task<> UIAnimationSequencer::PlayAndForget(std::string key, Action onComplete) {
  try {
    co_await PlayAsync(std::move(key));
  } catch (const Cancelled&) {
    co_return;
  }
  if (onComplete) onComplete();
}

void UIAnimationSequencer::Stop(const std::string& key) {
  _running.erase(key);
  for (TweenAnimationBase* component : ComponentsOf(key)) component->Rebuild();
}

void UIAnimationSequencer::StopAll() {
  // Goes over the tracks and not over `_running`, from which `Stop` erases.
  for (const Track& track : _tracks) Stop(track.Key);
}

void UIAnimationSequencer::Restore(const std::string& key) {
  _running.erase(key);
  // Backwards, so that a node which several of them animate ends on the snapshot of the first.
  std::vector<TweenAnimationBase*> components = ComponentsOf(key);
  std::ranges::reverse(components);
  for (TweenAnimationBase* component : components) {
    // The rebuild follows the restore, so that it works from the restored state. `Stop` would
    // rebuild too early for that.
    AnimationService::Restore(component);
    component->Rebuild();
  }
}

float UIAnimationSequencer::GetDuration(const std::string& key) const {
  const Track* track = FindTrack(key);
  if (!track) return 0;
  float total = 0;
  for (const Step& step : track->Steps) {
    float longest = 0;
    for (const Ref<TweenAnimationBase>& component : step.Animations) {
      if (component) longest = std::max(longest, LengthOf(component->UIAnimationData.get()));
    }
    // The slowest component sets a step's length: a delay of 0.2 with plays of 1 and 0.5 adds 1.2.
    total += step.Delay + longest;
  }
  return total;
}

const UIAnimationSequencer::Track* UIAnimationSequencer::FindTrack(const std::string& key) const {
  const auto track = std::ranges::find(_tracks, key, &Track::Key);
  // `_tracks` is const, so the pointer stays good as long as the sequencer lives. `PlayAsync`
  // relies on this across its waits.
  return track == _tracks.end() ? nullptr : &*track;
}

std::vector<TweenAnimationBase*> UIAnimationSequencer::ComponentsOf(const std::string& key) const {
  std::vector<TweenAnimationBase*> components;
  const Track* track = FindTrack(key);
  if (!track) return components;
  for (const Step& step : track->Steps) {
    for (const Ref<TweenAnimationBase>& component : step.Animations) {
      if (component && std::ranges::count(components, component.Get()) == 0) components.push_back(component.Get());
    }
  }
  return components;
}

}  // namespace zv
