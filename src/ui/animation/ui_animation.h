#pragma once

#include <memory>
#include <vector>

#include "engine/base/signal.h"
#include "engine/tween/tween.h"

namespace zv {

/// An animation that can be played again and again: one built effect, or a whole tween component.
class IUIAnimation {
 public:
  virtual ~IUIAnimation() = default;

  /// From the beginning.
  virtual void Play() = 0;
  /// From the end back to the beginning.
  virtual void PlayReverse() = 0;
  /// Without completing.
  virtual void Stop() = 0;
  void Restart() { Play(); }
  virtual bool IsPlaying() const = 0;
  virtual Tween NativeAnimation() const = 0;
  virtual float Duration() const = 0;

  /// It has reached its end, or its beginning when played in reverse.
  Signal<> OnComplete;
  Signal<> OnStart;
};

using AnimationPtr = std::shared_ptr<IUIAnimation>;
using AnimationList = std::vector<AnimationPtr>;

}  // namespace zv
