/*
 * Moves tweens through time. Once a frame `TweenRunner::Step` advances the outermost timelines;
 * `Seek` splits a position into delay, cycle and time within the cycle, and the virtual `Show`
 * then sets a value or, in a sequence, seeks the parts. The same `Pass` travels down to the parts:
 * taking control of the root raises its epoch, so code that goes on after a callback checks
 * `IsOver` first. Ended timelines are only flagged at first, and the runner releases them after
 * its sweep.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace zv::detail {
namespace {

// Frame times are rounded, so sixty frames of 1/60 s must not fall a hair short of a second.
constexpr double kTolerance = 1e-5;

/// Takes a copy, because a callback may replace itself.
void Notify(Action callback) {  // NOLINT(performance-unnecessary-value-param)
  if (callback) Guarded(callback);
}

/// `base` + `step` × `times`.
TweenValue Add(const TweenValue& base, const TweenValue& step, float times = 1) {
  return Color{base.x, base.y, base.z, base.w} + Color{step.x, step.y, step.z, step.w} * times;
}

}  // namespace

Timeline::Timeline(LifeFlag target, double cycleLength)
    : _cycleLength(std::max(0.0, cycleLength)), _target(std::move(target)) {}

double Timeline::Length() const {
  // Checked before `kForever`, so an endless timeline without a length ends with its delay.
  // Otherwise a delay of 0.5 and 3 cycles of 2 s make 6.5.
  if (_cycleLength == 0) return settings.delay;
  if (settings.cycles == Tween::kForever) return std::numeric_limits<double>::infinity();
  return settings.delay + _cycleLength * settings.cycles;
}

double Timeline::ReachableEnd() const {
  if (std::isfinite(Length())) return Length();
  // An endless part makes a sequence's cycle infinite; with no end to go to, the position stays.
  return std::isfinite(_cycleLength) ? settings.delay + _cycleLength : _position;
}

float Timeline::Progress(double timeInCycle) const {
  const float t = _cycleLength > 0 ? static_cast<float>(timeInCycle / _cycleLength) : 1;
  return settings.curve.IsEmpty() ? Evaluate(settings.ease, t) : settings.curve.Evaluate(t);
}

void Timeline::Step() {
  if (!IsPlaying() || _nested) return;
  const double delta = Time::Delta(settings.timeMode);
  const Pass pass = TakeControl(true);
  // `Seek` snaps to exactly 0 or `Length()` near the ends, which is why the next line can compare
  // with ==.
  Seek(_position + (_backwards ? -delta : delta), pass);
  if (!pass.IsOver() && _position == (_backwards ? 0 : Length())) Finish(pass);
}

void Timeline::Play(bool backwards) {
  if (_completed) {
    if (backwards == _backwards) return;
    // Clearing `_announced` lets the replay call `onStart` again.
    _completed = _announced = false;
  }
  TakeControl(false);
  _backwards = backwards;
  _playing = true;
}

void Timeline::Restart() {
  // Has to come first: it clears `_completed`, without which `Play` would return early after a
  // forward run.
  Rewind(TakeControl(false));
  Play(false);
}

void Timeline::Goto(double position) {
  _playing = _completed = _announced = false;
  Seek(position, TakeControl(false));
}

void Timeline::Complete() {
  if (_completed) return;
  if (!std::isfinite(Length())) return Kill();
  // Set first, so that a callback on the way which completes it again does nothing.
  _completed = true;
  _backwards = false;
  const Pass pass = TakeControl(true);
  Seek(Length(), pass);
  if (!pass.IsOver()) Finish(pass);
}

void Timeline::Finish(const Pass& pass) {
  _completed = true;
  _playing = false;
  Notify(settings.onComplete);
  // A callback that restarts the timeline ends the pass, and so keeps it from being killed here.
  if (!settings.keep && !pass.IsOver()) Kill();
}

void Timeline::Kill() {
  if (!std::exchange(_killed, true) && *_target) Notify(settings.onKill);
}

void Timeline::Release() {
  _killed = true;
  settings.onStart = settings.onUpdate = settings.onComplete = settings.onKill = nullptr;
}

void Timeline::Seek(double position, const Pass& pass) {
  // A part can have another target than the root, so its own is checked beside the pass.
  const auto interrupted = [&] { return pass.IsOver() || !*_target; };
  if (interrupted()) return;
  const bool atEnd = position >= Length() - kTolerance;
  const bool wasWaiting = _position < settings.delay;
  _position = atEnd ? Length() : position < kTolerance ? 0 : position;

  const double elapsed = _position - settings.delay;
  if (elapsed < 0) {
    // Moving back out of the first cycle into the delay restores the start value.
    if (_begun && !wasWaiting) Reset(pass.Silent());
    _cycle = 0;
    return;
  }
  // `_begun` survives a rewind, so the start is captured once and a replay sets out from the same
  // value.
  if (!std::exchange(_begun, true)) Begin();
  if (pass.notify && !std::exchange(_announced, true)) Notify(settings.onStart);
  if (interrupted()) return;

  // With a delay of 0.5 and cycles of 2 s, position 5 gives 4.5 elapsed: cycle 2, 0.5 s into it.
  // The exact end belongs to the last cycle, not to one after it.
  const int cycle = atEnd ? std::max(settings.cycles - 1, 0) : FloorToInt(elapsed / _cycleLength);
  if (cycle != _cycle) ChangeCycle(cycle, pass);
  if (interrupted()) return;
  // Cycle 0 is kept apart because 0 times an infinite cycle length would be NaN.
  ShowCycle(atEnd ? _cycleLength : cycle == 0 ? elapsed : elapsed - cycle * _cycleLength, cycle, pass);
  if (pass.notify && !interrupted()) Notify(settings.onUpdate);
}

void Timeline::ShowCycle(double timeInCycle, int cycle, const Pass& pass) {
  const bool mirrored = settings.loopType == LoopType::Yoyo && cycle % 2 == 1;
  Show(mirrored ? _cycleLength - timeInCycle : timeInCycle, cycle, pass);
}

void Timeline::ChangeCycle(int cycle, const Pass& pass) {
  // The cycle that is left is played to its edge first, so that none of a sequence's callbacks is skipped.
  const bool forwards = cycle > _cycle;
  ShowCycle(forwards ? _cycleLength : 0, _cycle, pass);
  if (pass.IsOver()) return;
  _cycle = cycle;
  // A mirrored cycle starts where the one before it ended, so there is nothing to put back.
  if (settings.loopType == LoopType::Yoyo) return;
  if (forwards) {
    Reset(pass.Silent());
  } else {
    Show(_cycleLength, cycle, pass.Silent());
  }
}

void Timeline::Rewind(const Pass& pass) {
  if (_begun && *_target) Reset(pass.Silent());
  _position = 0;
  _cycle = 0;
  _completed = _announced = false;
}

void ValueTimeline::Release() {
  Timeline::Release();
  get = nullptr;
  set = nullptr;
}

void ValueTimeline::Begin() {
  // Read only now, after the delay, so the motion starts from whatever the property holds by then.
  if (!from) from = restKey ? CurrentRestValue() : get();
  // Overwrites `to`, which is sound only because `Begin` runs once: from 10 with `to` 5 becomes
  // 15, and a second run would make it 25.
  if (relative) to = Add(*from, to);
}

TweenValue ValueTimeline::CurrentRestValue() const {
  for (const auto& timeline : TweenRunner::Get().Of(Target())) {
    const auto* other = dynamic_cast<const ValueTimeline*>(timeline.get());
    // A running punch has displaced the property, so `get` would return a value off its rest. This
    // timeline cannot match itself, as its own `from` is still empty.
    if (other && other->restKey == restKey && other->from && other->IsPlaying()) return *other->from;
  }
  return get();
}

void ValueTimeline::Show(double timeInCycle, int cycle, const Pass&) {
  if (!*Target()) return;
  const float progress = Progress(timeInCycle);
  if (offset) return set(Add(*from, offset(*from, progress)));
  // From 0 to 10, cycle 2 at progress 0.5 has travelled 2.5 and shows 25. At exactly 1, `to`
  // itself is set, free of rounding.
  const float travelled = settings.loopType == LoopType::Incremental ? progress + static_cast<float>(cycle) : progress;
  set(travelled == 1 ? to : Add(*from, Add(to, *from, -1), travelled));
}

void ValueTimeline::Reset(const Pass&) {
  if (*Target()) set(*from);
}

void SequenceTimeline::Insert(double start, std::shared_ptr<Timeline> part) {
  // The exchange comes last, so a part refused for another reason is not marked as nested.
  if (!part || part.get() == this || part->_killed || std::exchange(part->_nested, true)) return;
  start = std::max(0.0, start);
  // The part's length is read here once; a delay or loops set on it later do not lengthen the
  // sequence.
  _cycleLength = std::max(_cycleLength, start + part->Length());
  // `upper_bound` keeps parts with the same start in the order they were added.
  _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::start), Part{start, std::move(part)});
}

void SequenceTimeline::AppendInterval(double seconds) {
  // A part joined next starts together with the interval, not after it.
  _lastAppended = _cycleLength;
  _cycleLength += std::max(0.0, seconds);
}

std::shared_ptr<Timeline> SequenceTimeline::MakeCall(Action callback) const {
  auto call = std::make_shared<Timeline>(Target(), 0);
  // `MoveForwards` calls `onComplete` when a part reaches its end, and a part of length 0 does so
  // as soon as it is entered.
  call->settings.onComplete = std::move(callback);
  return call;
}

void SequenceTimeline::Release() {
  Timeline::Release();
  for (const Part& part : std::exchange(_parts, {})) part.timeline->Release();
}

void SequenceTimeline::Show(double timeInCycle, int, const Pass& pass) {
  const bool eased = settings.ease != Ease::Linear || !settings.curve.IsEmpty();
  // Unchanged time bypasses `Progress`, which could not serve an infinite cycle. The clamp keeps
  // an overshooting ease within the sequence.
  const double time = eased ? Clamp01(Progress(timeInCycle)) * _cycleLength : timeInCycle;
  // Equal times count as forwards, so the first show at 0 enters the parts that start there.
  if (time >= std::exchange(_shown, time)) {
    MoveForwards(time, pass);
  } else {
    MoveBackwards(time, pass);
  }
}

void SequenceTimeline::MoveForwards(double time, const Pass& pass) {
  // By index, because a callback may add parts.
  for (std::size_t i = 0; i < _parts.size() && _parts[i].start <= time + kTolerance && !pass.IsOver(); ++i) {
    if (_parts[i].passed) continue;
    // Refers to the timeline and not to the `Part`, which moves if a callback makes the vector
    // grow.
    Timeline& part = *_parts[i].timeline;
    _parts[i].entered = true;
    part.Seek(time - _parts[i].start, pass);
    if (pass.IsOver() || !*part._target || part._position < part.Length()) continue;
    // Keeps the part from being sought and completed again until `MoveBackwards` clears the flag.
    _parts[i].passed = true;
    if (pass.notify) Notify(part.settings.onComplete);
  }
}

void SequenceTimeline::MoveBackwards(double time, const Pass& pass) {
  // Last part first, so where several animate one property, the earliest has the final word.
  for (std::size_t i = _parts.size(); i-- > 0 && !pass.IsOver();) {
    Part& part = _parts[i];
    const double local = time - part.start;
    // Skips parts not yet entered and those whose end still lies behind `time`. For a part from 1
    // to 3, time 3.5 leaves it alone, 2 seeks it to 1, and 0.5 rewinds it.
    if (!part.entered || (local > 0 && local >= part.timeline->Length())) continue;
    part.passed = false;
    part.entered = local > 0;
    if (part.entered) {
      part.timeline->Seek(local, pass);
    } else {
      part.timeline->Rewind(pass);
    }
  }
}

void SequenceTimeline::Reset(const Pass& pass) { MoveBackwards(_shown = 0, pass); }

TweenRunner::TweenRunner() { Engine::Get().Every(Phase::Animation, this, &TweenRunner::Step); }

TweenRunner::~TweenRunner() {
  // The list is emptied first, so whatever is destroyed along the way finds no half-released
  // entries in it.
  for (const auto& timeline : std::exchange(_timelines, {})) timeline->Release();
}

TweenRunner& TweenRunner::Get() { return Engine::Get().System<TweenRunner>(); }

std::vector<std::shared_ptr<Timeline>> TweenRunner::Of(const LifeFlag& target) const {
  std::vector<std::shared_ptr<Timeline>> matches;
  for (const auto& timeline : _timelines) {
    // A timeline just put into a sequence stays listed until the next sweep, hence the second
    // test.
    if (timeline->Target() == target && !timeline->IsNested()) matches.push_back(timeline);
  }
  return matches;
}

void TweenRunner::Step() {
  // What a callback starts waits for the next frame, so a chain of empty tweens cannot hang this one.
  for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
    Timeline& timeline = *_timelines[i];
    try {
      timeline.Step();
    } catch (...) {
      Log::Uncaught(std::current_exception());
      // Ends only the timeline that threw; the others still get their step.
      timeline.Kill();
    }
  }

  // Released apart from the list: what a callback holds may stop or start tweens as it is destroyed.
  std::vector<std::shared_ptr<Timeline>> ended;
  std::erase_if(_timelines, [&ended](const auto& timeline) {
    // Dropped without a release, because its sequence holds it and plays it from now on.
    if (timeline->IsNested()) return true;
    if (timeline->IsAlive()) return false;
    ended.push_back(timeline);
    return true;
  });
  for (const auto& timeline : ended) timeline->Release();
}

}  // namespace zv::detail
