#pragma once

#include <string>

#include "engine/task/task.h"
#include "ui/animation/ui_animation.h"

namespace zv {

class UIAnimationContainer;

/// Plays animations, awaits them, and puts back what they changed. Null is ignored everywhere.
///
/// A wait ends when the animation completes. It ends as `Cancelled` when its token fires, which leaves the animation
/// running, or when the animation is destroyed. With a token that has already fired nothing is played.
class AnimationService {
 public:
  /// For a tween component, this first takes its snapshot, and rebuilds it if an effect starts from the current value.
  static void Play(IUIAnimation* animation);
  static void PlayReverse(IUIAnimation* animation);
  static Task<> PlayAsync(IUIAnimation* animation, CancelToken cancel = {});
  static Task<> PlayReverseAsync(IUIAnimation* animation, CancelToken cancel = {});
  /// Stops a tween component and returns its node to the snapshot, which is then spent.
  static void Restore(IUIAnimation* animation);

  static void Play(UIAnimationContainer* container, const std::string& key, Action onStart = {},
                   Action onComplete = {});
  static Task<> PlayAsync(UIAnimationContainer* container, const std::string& key, CancelToken cancel = {});
  static void Restore(UIAnimationContainer* container);
};

}  // namespace zv
