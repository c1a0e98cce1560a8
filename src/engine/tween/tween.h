#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/task/wait.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace zv {

namespace detail {
class Timeline;
}

/// `Incremental` starts each cycle from where the last one ended; a sequence takes it for `Restart`.
ZV_ENUM(LoopType, Restart, Yoyo, Incremental);

/// Whatever a tween can animate, as four numbers. A single number stands for all of them.
struct TweenValue {
  float x = 0, y = 0, z = 0, w = 0;

  TweenValue() = default;
  TweenValue(float all) : x(all), y(all), z(all), w(all) {}
  TweenValue(Vec2 v) : x(v.x), y(v.y) {}
  TweenValue(Vec3 v) : x(v.x), y(v.y), z(v.z) {}
  TweenValue(Color c) : x(c.r), y(c.g), z(c.b), w(c.a) {}
};

/// A handle to a running animation; "engine/tween/tweens.h" makes them. A tween plays by itself from the moment it is
/// made, whether or not a handle is kept, and dies silently with its target. Tweens step in the order in which they
/// were made and land exactly on their end value. A callback may stop, restart or destroy anything, its own tween
/// included. Every call is harmless on an empty handle and on a tween that has ended.
///
///     _pop.Stop();
///     _pop = tween::Scale(icon, 1, 0.3f).From(0).Eased(Ease::OutBack).Delay(0.1f);
///     co_await tween::Fade(group, 0, 0.2f);
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<detail::Timeline> timeline) : _timeline(std::move(timeline)) {}

  // Settings, for before the first step and before the tween joins a sequence.

  /// The default is `OutQuad`; for sequences, punches and shakes it is `Linear`.
  Tween Eased(Ease ease) const;
  /// An empty curve changes nothing.
  Tween Eased(AnimationCurve curve) const;
  /// Waits once, before the first cycle.
  Tween Delay(float seconds) const;
  /// `cycles` in all: 0 counts as 1, and a negative number as `kForever`.
  Tween Loops(int cycles, LoopType type = LoopType::Restart) const;
  /// Starts from `value`, which is shown at once. Otherwise a tween starts from what it finds after its delay.
  Tween From(TweenValue value) const;
  /// As `From`, but nothing is shown until the tween begins.
  Tween FromWhenBegun(TweenValue value) const;
  /// The end value is an offset from the start.
  Tween Relative() const;
  Tween RealTime(bool real = true) const;
  /// Outlives its completion, so that it can be played again, until it is stopped or its target is destroyed.
  Tween KeepAfterComplete() const;
  /// When it begins to move, after its delay; once for each play.
  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;
  /// At the end of the last cycle, or back at the beginning when it plays backwards.
  Tween OnComplete(Action callback) const;
  /// When it ends for good, completed or stopped.
  Tween OnKill(Action callback) const;

  // Control. A tween inside a sequence is driven by that sequence alone.

  /// Ends it where it is, without completing it.
  void Stop() const;
  /// Jumps to the end and completes, with every callback on the way. An endless tween is only stopped.
  void Complete() const;
  Tween Pause() const;
  /// Goes on forwards from where it is.
  void Play() const;
  /// Goes on backwards from where it is.
  void PlayBackwards() const;
  /// Plays forwards from the beginning, delay included.
  void Restart() const;
  /// Shows the moment `seconds` after the beginning and pauses there. No callback runs.
  void Goto(float seconds) const;
  /// `Goto` the end; of the first cycle, for an endless tween.
  void GotoEnd() const;

  /// It has not ended for good: it is playing, paused, or kept after completion.
  bool IsAlive() const;
  bool IsPlaying() const;
  /// Seconds from beginning to end, with its delay and all its cycles; infinite for an endless tween.
  float Duration() const;

  /// Ends when the tween has completed or been stopped. It throws `Cancelled` when the target has been destroyed, so
  /// the code after the wait can rely on the target.
  Wait Finished(CancelToken cancel = {}) const;
  Wait operator co_await() const { return Finished(); }

 private:
  friend class Sequence;

  std::shared_ptr<detail::Timeline> _timeline;
};

/// Tweens, pauses and callbacks on one timeline, which is itself a tween. A part whose own target is destroyed is left
/// out, and the rest plays on.
///
///     Sequence(toast).Append(tween::AnchoredMoveY(toast, 80, 0.3f)).Join(tween::Fade(group, 1, 0.3f))
///         .AppendInterval(0.7f).Append(tween::Fade(group, 0, 0.3f)).OnComplete([this] { Hide(); });
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Tracked& target);

  /// After everything so far.
  Sequence Append(const Tween& part) const;
  /// Together with what was appended last.
  Sequence Join(const Tween& part) const;
  Sequence Insert(float atSeconds, const Tween& part) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
  Sequence InsertCallback(float atSeconds, Action callback) const;
};

/// Stops, or completes, the tweens and sequences that were made for exactly this target.
void StopTweens(const Tracked& target, bool complete = false);
bool IsTweening(const Tracked& target);

}  // namespace zv
