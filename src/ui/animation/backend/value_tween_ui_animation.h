#pragma once

#include <functional>

#include "ui/animation/ui_animation.h"

namespace zv {

/// Makes a fresh sequence for every play.
class ValueTweenUIAnimation final : public IUIAnimation, private Tracked {
 public:
  using Build = std::function<Tween(bool reverse)>;
  /// A motion about wherever the object is must be taken back before it is replayed, or quick replays add up.
  enum class Replay { Abandons, Rewinds };

  ValueTweenUIAnimation(Build build, float duration, Replay replay = Replay::Abandons)
      : _build(std::move(build)), _duration(duration), _replay(replay) {}
  ~ValueTweenUIAnimation() override { _sequence.Stop(); }

  void Play() override { Start(false); }
  void PlayReverse() override { Start(true); }
  void Stop() override { _sequence.Stop(); }
  bool IsPlaying() const override { return _sequence.IsPlaying(); }
  Tween NativeAnimation() const override { return _sequence; }
  /// Of one cycle.
  float Duration() const override { return _duration; }

 private:
  void Start(bool reverse);

  Build _build;
  float _duration;
  Replay _replay;
  Tween _sequence;
};

}  // namespace zv
