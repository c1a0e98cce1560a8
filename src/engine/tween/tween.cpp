/*
 * Implements the `Tween` and `Sequence` handles, which share ownership of a timeline and hold no
 * animation state themselves. Settings go through `Set`, playback commands through `Control` and
 * the building of sequences through `Extend`; all three end in `With`, which skips the change if
 * the handle is empty or the timeline has ended. The chained calls still return a handle then, so
 * a chain needs no checks.
 */
#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"

namespace zv {
namespace {

using detail::SequenceTimeline;
using detail::Timeline;
using detail::TweenRunner;
using detail::ValueTimeline;

/// Applies `change` to a timeline of the wanted kind that has not ended. It takes its own share of the timeline, as a
/// callback may overwrite the handle that the call came through.
template <class Kind = Timeline, class Change>
Tween With(std::shared_ptr<Timeline> timeline, Change change) {
  // The cast gives null for an empty handle as well as for the wrong kind, so `From` on a sequence
  // changes nothing.
  if (auto* kind = dynamic_cast<Kind*>(timeline.get()); kind && kind->IsAlive()) change(*kind);
  return Tween(std::move(timeline));
}

// `type_identity_t` leaves `T` to be deduced from the member alone, so `Delay` can pass a float
// for a double setting.
template <class T>
Tween Set(const std::shared_ptr<Timeline>& timeline, T Timeline::Settings::* setting, std::type_identity_t<T> value) {
  return With(timeline, [&](Timeline& live) { live.settings.*setting = std::move(value); });
}

template <class Command>
Tween Control(const std::shared_ptr<Timeline>& timeline, Command command) {
  return With(timeline, [&](Timeline& live) {
    // A part's position belongs to its sequence, so commands to it are ignored; its settings can
    // still be changed.
    if (!live.IsNested()) std::invoke(command, live);
  });
}

// `With` returns a plain `Tween`, so the sequence is carried through separately to keep its type
// for chaining.
template <class Change>
Sequence Extend(Sequence sequence, const std::shared_ptr<Timeline>& timeline, Change change) {
  With<SequenceTimeline>(timeline, change);
  return sequence;
}

}  // namespace

Tween Tween::Eased(Ease ease) const { return Set(_timeline, &Timeline::Settings::ease, ease); }
// While the curve has keys it is used in place of `ease`.
Tween Tween::Eased(AnimationCurve curve) const { return Set(_timeline, &Timeline::Settings::curve, std::move(curve)); }
Tween Tween::Delay(float seconds) const { return Set(_timeline, &Timeline::Settings::delay, std::max(0.0f, seconds)); }

Tween Tween::Loops(int cycles, LoopType type) const {
  // Any negative count means forever, and 0 becomes 1.
  Set(_timeline, &Timeline::Settings::cycles, cycles < 0 ? kForever : std::max(cycles, 1));
  return Set(_timeline, &Timeline::Settings::loopType, type);
}

Tween Tween::From(TweenValue value) const {
  // Shows the value at once, even during the delay, and stores it so that `Begin` does not read
  // the property.
  return With<ValueTimeline>(_timeline, [&](ValueTimeline& live) { live.set(*(live.from = value)); });
}

Tween Tween::FromWhenBegun(TweenValue value) const {
  // Leaves the property alone until the delay is over.
  return With<ValueTimeline>(_timeline, [&](ValueTimeline& live) { live.from = value; });
}

Tween Tween::Relative() const {
  // Only `Begin` reads this flag, so it has to be set before the first moment is shown.
  return With<ValueTimeline>(_timeline, [](ValueTimeline& live) { live.relative = true; });
}

Tween Tween::RealTime(bool real) const {
  // Only `Timeline::Step` reads the mode, so a part follows the time of its sequence.
  return Set(_timeline, &Timeline::Settings::timeMode, real ? TimeMode::Real : TimeMode::Scaled);
}

// A kept timeline stays with the runner after its end and can be replayed, until it is stopped or
// its target goes.
Tween Tween::KeepAfterComplete() const { return Set(_timeline, &Timeline::Settings::keep, true); }
Tween Tween::OnStart(Action callback) const {
  return Set(_timeline, &Timeline::Settings::onStart, std::move(callback));
}
Tween Tween::OnUpdate(Action callback) const {
  return Set(_timeline, &Timeline::Settings::onUpdate, std::move(callback));
}
Tween Tween::OnComplete(Action callback) const {
  return Set(_timeline, &Timeline::Settings::onComplete, std::move(callback));
}
// Also called after a normal completion, unless the tween is kept, because `Finish` ends in
// `Kill`.
Tween Tween::OnKill(Action callback) const { return Set(_timeline, &Timeline::Settings::onKill, std::move(callback)); }

void Tween::Stop() const { Control(_timeline, &Timeline::Kill); }
void Tween::Complete() const { Control(_timeline, &Timeline::Complete); }
Tween Tween::Pause() const { return Control(_timeline, &Timeline::Pause); }
void Tween::Restart() const { Control(_timeline, &Timeline::Restart); }

void Tween::Play() const {
  Control(_timeline, [](Timeline& live) { live.Play(false); });
}

void Tween::PlayBackwards() const {
  Control(_timeline, [](Timeline& live) { live.Play(true); });
}

void Tween::Goto(float seconds) const {
  Control(_timeline, [seconds](Timeline& live) { live.Goto(seconds); });
}

void Tween::GotoEnd() const {
  Control(_timeline, [](Timeline& live) { live.Goto(live.ReachableEnd()); });
}

bool Tween::IsAlive() const { return _timeline && _timeline->IsAlive(); }
bool Tween::IsPlaying() const { return _timeline && _timeline->IsPlaying(); }
// Counts the delay and all cycles, and is infinite for an endless tween.
float Tween::Duration() const { return _timeline ? static_cast<float>(_timeline->Length()) : 0; }

Wait Tween::Finished(CancelToken cancel) const {
  const auto isOver = [timeline = _timeline] {
    // Tested first, so a wait is cancelled if the target is gone, even when the tween had
    // finished. A stopped tween ends the wait normally.
    if (timeline && !*timeline->Target()) throw Cancelled{};
    return !timeline || timeline->IsFinished();
  };
  return WaitUntil(isOver, std::move(cancel));
}

Sequence::Sequence(const Tracked& target) : Tween(std::make_shared<SequenceTimeline>(target)) {
  // It is playing from the start, and while empty its length is 0. Parts should be added before
  // the runner's next step, which would otherwise complete and kill it unless it has a delay or is
  // kept.
  TweenRunner::Get().Add(_timeline);
}

Sequence Sequence::Append(const Tween& part) const {
  return Extend(*this, _timeline, [&](SequenceTimeline& live) { live.Append(part._timeline); });
}

Sequence Sequence::Join(const Tween& part) const {
  return Extend(*this, _timeline, [&](SequenceTimeline& live) { live.Join(part._timeline); });
}

Sequence Sequence::Insert(float atSeconds, const Tween& part) const {
  return Extend(*this, _timeline, [&](SequenceTimeline& live) { live.Insert(atSeconds, part._timeline); });
}

Sequence Sequence::AppendInterval(float seconds) const {
  return Extend(*this, _timeline, [&](SequenceTimeline& live) { live.AppendInterval(seconds); });
}

Sequence Sequence::AppendCallback(Action callback) const {
  // The call takes no time, so the sequence's end stays put and callbacks appended in a row run in
  // that order.
  return Extend(*this, _timeline, [&](SequenceTimeline& live) { live.Append(live.MakeCall(std::move(callback))); });
}

Sequence Sequence::InsertCallback(float atSeconds, Action callback) const {
  return Extend(*this, _timeline,
                [&](SequenceTimeline& live) { live.Insert(atSeconds, live.MakeCall(std::move(callback))); });
}

void StopTweens(const Tracked& target, bool complete) {
  for (const auto& timeline : TweenRunner::Get().Of(target.Life())) {
    if (complete) Control(timeline, &Timeline::Complete);
    // Still needed after `Complete`, which leaves a kept tween alive.
    Control(timeline, &Timeline::Kill);
  }
}

bool IsTweening(const Tracked& target) {
  // Tweens in their delay count; paused ones and parts of sequences do not.
  return std::ranges::any_of(TweenRunner::Get().Of(target.Life()), &Timeline::IsPlaying);
}

}  // namespace zv
