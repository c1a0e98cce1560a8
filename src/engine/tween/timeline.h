#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

/// The machinery under `Tween` and `Sequence`. Game code has no use for it.
namespace zv::detail {

/// Something that can show any moment of itself: a delay, then cycles of equal length. By itself it only passes time.
class Timeline {
 public:
  struct Settings {
    Ease ease = Ease::Linear;
    AnimationCurve curve;
    double delay = 0;
    int cycles = 1;
    LoopType loopType = LoopType::Restart;
    TimeMode timeMode = TimeMode::Scaled;
    bool keep = false;
    Action onStart, onUpdate, onComplete, onKill;
  };

  Timeline(LifeFlag target, double cycleLength);
  virtual ~Timeline() = default;

  const LifeFlag& Target() const { return _target; }
  bool IsAlive() const { return !_killed && *_target; }
  bool IsPlaying() const { return IsAlive() && _playing; }
  bool IsFinished() const { return _killed || _completed; }
  bool IsNested() const { return _nested; }
  double Position() const { return _position; }
  double Length() const;
  /// The end, or that of the first cycle when there is none.
  double ReachableEnd() const;

  void Step();
  void Play(bool backwards);
  void Pause() { _playing = false; }
  void Restart();
  void Goto(double position);
  void Complete();
  void Kill();
  /// Lets go of the callbacks, which may hold handles to this very timeline. Not for while one of them runs.
  virtual void Release();

  Settings settings;

 protected:
  /// One move of an outermost timeline. It is over as soon as a callback takes control of that timeline.
  struct Pass {
    const Timeline& root;
    unsigned epoch;
    bool notify;

    bool IsOver() const { return root._epoch != epoch || !root.IsAlive(); }
    Pass Silent() const { return {root, epoch, false}; }
  };

  /// Once, before the first moment is shown.
  virtual void Begin() {}
  virtual void Show(double /*timeInCycle*/, int /*cycle*/, const Pass&) {}
  /// Returns to the start of a cycle that has not been played yet.
  virtual void Reset(const Pass&) {}

  float Progress(double timeInCycle) const;

  double _cycleLength;

 private:
  friend class SequenceTimeline;

  Pass TakeControl(bool notify) { return {*this, ++_epoch, notify}; }
  void Seek(double position, const Pass& pass);
  void ShowCycle(double timeInCycle, int cycle, const Pass& pass);
  void ChangeCycle(int cycle, const Pass& pass);
  void Rewind(const Pass& pass);
  void Finish(const Pass& pass);

  LifeFlag _target;
  double _position = 0;
  int _cycle = 0;
  unsigned _epoch = 0;
  bool _playing = true;
  bool _backwards = false;
  bool _begun = false;
  bool _announced = false;
  bool _completed = false;
  bool _killed = false;
  bool _nested = false;
};

/// Animates one property.
class ValueTimeline final : public Timeline {
 public:
  ValueTimeline(const Tracked& target, double seconds) : Timeline(target.Life(), seconds) {}

  void Release() override;

  /// Needed only where `from` is not given.
  std::function<TweenValue()> get;
  std::function<void(const TweenValue&)> set;
  std::optional<TweenValue> from;
  TweenValue to;
  bool relative = false;
  /// The offset from the start at each progress, for a motion that is no straight line to `to`.
  std::function<TweenValue(const TweenValue& start, float progress)> offset;
  /// Punches and shakes of one target with the same key move about one rest value.
  const void* restKey = nullptr;

 private:
  void Begin() override;
  void Show(double timeInCycle, int cycle, const Pass& pass) override;
  void Reset(const Pass& pass) override;
  TweenValue CurrentRestValue() const;
};

class SequenceTimeline final : public Timeline {
 public:
  explicit SequenceTimeline(const Tracked& target) : Timeline(target.Life(), 0) {}

  void Append(std::shared_ptr<Timeline> part) { Insert(_lastAppended = _cycleLength, std::move(part)); }
  void Join(std::shared_ptr<Timeline> part) { Insert(_lastAppended, std::move(part)); }
  void Insert(double start, std::shared_ptr<Timeline> part);
  void AppendInterval(double seconds);
  /// A part that takes no time and calls `callback`.
  std::shared_ptr<Timeline> MakeCall(Action callback) const;
  void Release() override;

 private:
  struct Part {
    double start;
    std::shared_ptr<Timeline> timeline;
    bool entered = false;
    bool passed = false;
  };

  void Show(double timeInCycle, int cycle, const Pass& pass) override;
  void Reset(const Pass& pass) override;
  void MoveForwards(double time, const Pass& pass);
  void MoveBackwards(double time, const Pass& pass);

  /// In order of their starts.
  std::vector<Part> _parts;
  double _lastAppended = 0;
  double _shown = 0;
};

/// Steps the outermost timelines of this engine.
class TweenRunner : public Tracked {
 public:
  TweenRunner();
  ~TweenRunner() override;

  static TweenRunner& Get();
  void Add(std::shared_ptr<Timeline> timeline) { _timelines.push_back(std::move(timeline)); }
  /// A copy, so callbacks may start more.
  std::vector<std::shared_ptr<Timeline>> Of(const LifeFlag& target) const;

 private:
  void Step();

  std::vector<std::shared_ptr<Timeline>> _timelines;
};

}  // namespace zv::detail
