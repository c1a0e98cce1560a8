#pragma once

#include <vector>

#include "engine/serial/field.h"

namespace zv {

struct Keyframe {
  float time = 0;
  float value = 0;
  /// The slopes at which the curve arrives and leaves.
  float inTangent = 0;
  float outTangent = 0;

  bool operator==(const Keyframe&) const = default;
  static constexpr auto Fields =
      std::tuple{Field{"time", &Keyframe::time}, Field{"value", &Keyframe::value},
                 Field{"inTangent", &Keyframe::inTangent}, Field{"outTangent", &Keyframe::outTangent}};
};

/// A smooth curve through keys that are in order of time. It is flat beyond its ends, and 0 without keys.
struct AnimationCurve {
  std::vector<Keyframe> keys;

  static AnimationCurve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
  static AnimationCurve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

  bool IsEmpty() const { return keys.empty(); }
  float Evaluate(float time) const;

  bool operator==(const AnimationCurve&) const = default;
  static constexpr auto Fields = std::tuple{Field{"keys", &AnimationCurve::keys}};
};

}  // namespace zv
