#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/animation_curve.h"

namespace zv {

/// How a key flies, in world units and seconds.
struct KeyFlight {
  Vec3 liftOffset{0, 0.5f, 0};
  float liftDuration = 0.15f;
  float rotateDuration = 0.3f;
  float moveDuration = 1;
  AnimationCurve speedCurve = AnimationCurve::EaseInOut();
  /// Degrees added to the heading, for key art that does not point along +y.
  float spriteOffsetZ = 0;
  /// How much it grows as it lifts.
  float scalePopMult = 1;
  float scaleDuration = 0.15f;
};

/// Flies its node, a key with its tip at +y: it lifts, grows and turns to its target, then curves there.
class KeyFlightFx final : public Component {
 public:
  /// From where the node is now to a world position.
  void Play(Vec3 endPos, KeyFlight flight, Action onArrive);

 private:
  Routine Fly(Vec3 endPos, KeyFlight flight, Action onArrive);
};

}  // namespace zv
