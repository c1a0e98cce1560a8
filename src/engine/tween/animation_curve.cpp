/*
 * Builds keyframe curves and reads them: `Evaluate` finds the two keys around a time and blends
 * their values and facing tangents, which relies on keys sorted by time.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>

namespace zv {

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{{startTime, startValue}, {endTime, endValue}}};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // `next` is strictly later than `time` and the key before it is not, so `span` is above 0. Where
  // two keys share a time, the later one in the list counts from then on.
  const auto next = std::ranges::find_if(keys, [time](const Keyframe& key) { return key.time > time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  // A cubic Hermite segment.
  const Keyframe& last = *(next - 1);
  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  const float rest = 1 - t;
  return last.value + (next->value - last.value) * t * t * (3 - 2 * t) +
         span * t * rest * (last.outTangent * rest - next->inTangent * t);
}

}  // namespace zv
