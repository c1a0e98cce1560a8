/*
 * Evaluates cubic Bezier segments, measures them as a sum of chords, and builds the two-segment
 * curve on which an item leaves a container. Both length functions take their chords from the same
 * helper, so a fraction is looked up on the same kind of polyline that gave the total. The release
 * curve is built from directions flattened to the plane and joins its halves at the gate.
 */
#include "play/items/bezier_util.h"

namespace zv {
namespace {

constexpr float kMinSqrLength = 0.0001f;
constexpr float kMinHandle = 0.01f;
constexpr float kMinArcLength = 0.00001f;
constexpr float kMinChord = 0.000001f;

/// The direction in the plane; a vector too short to have one is only flattened.
Vec3 FlatUnit(Vec3 v) {
  v.z = 0;
  return SqrLength(v) > kMinSqrLength ? Normalized(v) : v;
}

/// Blends the angles and the lengths of two flat vectors.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  // A vector this short has no usable angle, so the blend falls back to a plain lerp.
  if (SqrLength(from) <= kMinSqrLength || SqrLength(to) <= kMinSqrLength) return Lerp(from, to, t);
  const Vec2 along(Lerp(glm::length(from), glm::length(to), t), 0);
  return {Rotated(along, LerpAngle(AngleOf(from), AngleOf(to), t)), 0};
}

float ChordLength(const BezierSeg& seg, int index, int samples) {
  const auto pointAt = [&](int i) {
    return BezierUtil::Point(seg, static_cast<float>(i) / static_cast<float>(samples));
  };
  return glm::distance(pointAt(index), pointAt(index + 1));
}

}  // namespace

Vec3 BezierUtil::Point(const BezierSeg& seg, float t) {
  const float u = 1 - t;
  return u * u * u * seg.P0 + 3 * u * u * t * seg.P1 + 3 * u * t * t * seg.P2 + t * t * t * seg.P3;
}

Vec3 BezierUtil::Tangent(const BezierSeg& seg, float t) {
  const float u = 1 - t;
  return 3 * u * u * (seg.P1 - seg.P0) + 6 * u * t * (seg.P2 - seg.P1) + 3 * t * t * (seg.P3 - seg.P2);
}

float BezierUtil::ApproxArcLength(const BezierSeg& seg, int samples) {
  float length = 0;
  for (int i = 0; i < samples; ++i) length += ChordLength(seg, i, samples);
  return length;
}

float BezierUtil::ParamAtArcFraction(const BezierSeg& seg, float frac, int samples) {
  frac = Clamp01(frac);
  if (frac <= 0 || frac >= 1) return frac;
  const float total = ApproxArcLength(seg, samples);
  // A segment collapsed to a point has no length to divide, so the fraction itself serves as the
  // parameter.
  if (total <= kMinArcLength) return frac;

  const float target = frac * total;
  float covered = 0;
  for (int i = 0; i < samples; ++i) {
    const float chord = ChordLength(seg, i, samples);
    if (covered + chord >= target) {
      // With two chords of 1 and 3 and a fraction of 0.5, the target is 2. The second chord
      // reaches it a third of the way in, which gives (1 + 1/3) / 2, about 0.67. A chord of almost
      // no length would make the division blow up, so its start is taken.
      const float within = chord > kMinChord ? Clamp01((target - covered) / chord) : 0;
      return (static_cast<float>(i) + within) / static_cast<float>(samples);
    }
    covered += chord;
  }
  return 1;
}

ReleaseArc BezierUtil::BuildReleaseArc(Vec3 from, Vec3 gate, Vec3 entry, Vec3 gateOutTan, Vec3 entryTan) {
  const Vec3 out = FlatUnit(gateOutTan);
  // With the entry right over the start there is no heading to take, so the way out is used
  // instead.
  const Vec3 through = SqrLength(Vec2(entry - from)) > kMinSqrLength ? FlatUnit(entry - from) : out;
  const Vec3 landing = Slerp(FlatUnit(entry - gate), FlatUnit(entryTan), ReleaseCurveStrength);
  // The handle is the gate's distance measured along the way out, at most half the straight
  // distance. A gate 4 away and dead ahead gives min(2, 4) = 2; a gate off to the side or behind
  // gives 0.01, so the curve still sets off outwards.
  const float inner = std::min(glm::distance(from, gate) / 2, std::max(glm::dot(gate - from, out), kMinHandle));
  const float outer = glm::distance(gate, entry) / 2;
  // Both handles at the gate lie on one line along `through`, which keeps the heading continuous
  // there. Their lengths differ, so the tangent's length may jump.
  return {.ToGate = {from, from + inner * out, gate - inner * through, gate},
          .ToPath = {gate, gate + outer * through, entry - outer * landing, entry}};
}

}  // namespace zv
