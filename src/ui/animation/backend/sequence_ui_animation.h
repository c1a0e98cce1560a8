#pragma once

#include "ui/animation/ui_animation.h"

namespace zv {

/// One sequence, kept for replay. Once it has been stopped it never plays again: its owner must build another.
class SequenceUIAnimation final : public IUIAnimation {
 public:
  explicit SequenceUIAnimation(Tween sequence);
  ~SequenceUIAnimation() override { _sequence.Stop(); }

  void Play() override { _sequence.Restart(); }
  void PlayReverse() override;
  void Stop() override { _sequence.Stop(); }
  bool IsPlaying() const override { return _sequence.IsPlaying(); }
  Tween NativeAnimation() const override { return _sequence; }
  /// With its repeats.
  float Duration() const override { return _sequence.Duration(); }

 private:
  Tween _sequence;
};

}  // namespace zv
