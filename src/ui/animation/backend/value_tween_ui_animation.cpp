#include "ui/animation/backend/value_tween_ui_animation.h"

namespace zv {

void ValueTweenUIAnimation::Start(bool reverse) {
  if (_replay == Replay::Rewinds && IsPlaying()) _sequence.Goto(0);
  Stop();

  // A listener may destroy this animation, or play it.
  const LifeFlag alive = Life();
  OnStart.Emit();
  if (!*alive) return;
  Stop();
  _sequence = _build(reverse).OnComplete([this] { OnComplete.Emit(); });
}

}  // namespace zv
