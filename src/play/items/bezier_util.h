#pragma once

#include "engine/base/math.h"

namespace zv {

/// A cubic Bezier curve.
struct BezierSeg {
  BezierSeg() = default;
  BezierSeg(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) : P0(p0), P1(p1), P2(p2), P3(p3), Valid(true) {}

  Vec3 P0{0};
  Vec3 P1{0};
  Vec3 P2{0};
  Vec3 P3{0};
  bool Valid = false;
};

/// The way out of a container.
struct ReleaseArc {
  BezierSeg ToGate;
  BezierSeg ToPath;
};

class BezierUtil {
 public:
  /// How far a car has turned from its approach towards the path's direction when it lands.
  static constexpr float ReleaseCurveStrength = 0.3f;

  static Vec3 Point(const BezierSeg& seg, float t);
  static Vec3 Tangent(const BezierSeg& seg, float t);
  /// Along that many chords.
  static float ApproxArcLength(const BezierSeg& seg, int samples = 10);
  /// 0 for a segment that is not valid.
  static float ArcLength(const BezierSeg& seg) { return seg.Valid ? ApproxArcLength(seg) : 0; }
  /// The parameter at which `frac` of the length has been covered.
  static float ParamAtArcFraction(const BezierSeg& seg, float frac, int samples = 16);
  /// Sets off along `gateOutTan` and passes the gate heading for `entry`, without a kink.
  static ReleaseArc BuildReleaseArc(Vec3 from, Vec3 gate, Vec3 entry, Vec3 gateOutTan, Vec3 entryTan);
};

}  // namespace zv
