/*
 * Works out where passage tubes lie along a path, in distances along it, and turns them into
 * points and gate poses. `Plan` groups the containers into runs, makes a span of each, joins close
 * neighbours, and then fits the free ends. The other methods read a finished span: `GlassLine`
 * samples it, `GatePoses` places its two gates, and `CountPosition` takes its middle. On a loop a
 * span may start below 0 or end beyond the path's length.
 */
#include "board/elements/passage/passage_layout.h"

#include <algorithm>

#include "board/config/zizo_vaza_config.h"
#include "board/elements/passage/passage_runs.h"
#include "play/path/baked_path.h"

namespace zv {

namespace {

/// Of the glass line's points, and of every probe.
constexpr float PointSpacing = 0.25f;
/// An end this near to an open path's end runs into it and has no gate.
constexpr float TunnelGateDistance = 3;
/// Kept clear before the next container.
constexpr float GateFootReach = 0.8f;
constexpr float EndOverhang = 0.95f;
constexpr float MaxRetreat = 1.5f;
// Neighbouring spans with less than this between their edges become one tube.
constexpr float JoinGap = 3.8f;
// For a direction of unit length this is about one degree off an axis.
constexpr float AxisTolerance = 0.0175f;
constexpr float LevelTolerance = 0.1f;
/// The path's full length would wrap to its start.
constexpr float kShortOfEnd = 0.001f;

bool Contains(const PassageSpan& span, int container) { return std::ranges::count(span.Run, container) > 0; }

bool PointsUp(Vec3 outward, bool includeLeft) {
  // The added degree lets directions just below the horizontal on the right count as up. Straight
  // left, at 180, becomes 181 and passes only the wider limit of 182.
  return Repeat(AngleOf(outward) + 1, 360) < (includeLeft ? 182.0f : 180.0f);
}

PassageGatePose GatePose(const BakedPath& path, float tubeEnd, float outSign, bool flip, float tubeEndY, float wideY,
                         float scale) {
  const float sign = flip ? -outSign : outSign;
  // Puts the art's `wideY` on the path at the mouth, so that on a straight stretch its `tubeEndY`
  // meets the tube's end. With an end at 10, heights 1 and 0.2 and scale 1, the mouth of an end
  // gate is at 10.8; flipped, it is at 9.2 and the art points the other way.
  const float mouth = tubeEnd + sign * (tubeEndY - wideY) * scale;
  const Vec3 up = -sign * path.GetDirectionAtDistance(mouth);
  return {path.GetPositionAtDistance(mouth) - wideY * scale * up, up, flip};
}

class Planner {
 public:
  Planner(const BakedPath& path, const std::vector<float>& arcs, float margin)
      : _path(path),
        _arcs(arcs),
        _margin(margin),
        _length(path.TotalLength()),
        _isLoop(path.Type() == PathType::Loop) {}

  std::vector<PassageSpan> Plan(const std::vector<int>& counts) && {
    for (std::vector<int>& run : PassageRuns::Group(_arcs, counts, _isLoop)) _spans.push_back(SpanOver(std::move(run)));
    // Joining comes first, because the later steps leave joined ends alone. The line directions
    // come last, as they compare the final ends.
    JoinAdjacent();
    for (PassageSpan& span : _spans) {
      ExtendEnds(span);
      if (!_isLoop) RunIntoPathEnds(span);
      // Keeps a span on a loop from running past its own start.
      span.To = std::min(span.To, _length + span.From);
    }
    ResolveLineDirections();
    return std::move(_spans);
  }

 private:
  int ContainerCount() const { return static_cast<int>(_arcs.size()); }
  float FirstArc(const PassageSpan& span) const { return _arcs[span.Run.front()]; }
  float LastArc(const PassageSpan& span) const { return _arcs[span.Run.back()]; }
  // Wraps at the path's end: on a length of 100, going from 90 to 10 gives 20. Equal arcs give 0,
  // not a whole lap.
  float ForwardArc(float from, float to) const { return std::fmod(std::fmod(to - from, _length) + _length, _length); }

  bool IsAxisAligned(float arc) const {
    const Vec3 direction = _path.GetDirectionAtDistance(arc);
    return std::min(std::abs(direction.x), std::abs(direction.y)) < AxisTolerance;
  }

  PassageSpan SpanOver(std::vector<int> run) const {
    PassageSpan span;
    span.Run = std::move(run);
    span.From = FirstArc(span) - _margin;
    // Measured onward from the first arc, so `To` is not wrapped. With arcs 90 and 10, a length of
    // 100 and a margin of 2, the span is 88 to 112.
    span.To = FirstArc(span) + ForwardArc(FirstArc(span), LastArc(span)) + _margin;
    return span;
  }

  void JoinAdjacent() {
    const int count = static_cast<int>(_spans.size());
    // On a loop the last span also meets the first, but a lone span is not paired with itself.
    const int pairs = _isLoop && count >= 2 ? count : count - 1;
    for (int i = 0; i < pairs; ++i) TryJoin(i, (i + 1) % count);
  }

  void TryJoin(int index, int nextIndex) {
    PassageSpan& span = _spans[index];
    PassageSpan& next = _spans[nextIndex];
    const float distance = ForwardArc(LastArc(span), FirstArc(next));
    const float gap = distance - 2 * _margin;
    if (gap >= JoinGap) return;
    // Any other container lying between the two spans keeps them apart.
    for (int other = 0; other < ContainerCount(); ++other) {
      if (!Contains(span, other) && !Contains(next, other) && ForwardArc(LastArc(span), _arcs[other]) < distance)
        return;
    }
    const float joint = JointOffset(span.To, gap);
    span.Next = nextIndex;
    next.Prev = index;
    // Both ends land on the same spot: with a gap of 3 and a joint of 1.5, one moves on by 1.5 and
    // the other back by 1.5. A negative gap, from overlapping margins, pulls them apart to its
    // middle.
    span.To += joint;
    next.From += joint - gap;
  }

  /// The middle of the gap, moved to the nearest straight stretch.
  float JointOffset(float end, float gap) const {
    const float half = gap / 2;
    // Searches outward from the middle on both sides, so the nearest straight point found wins; at
    // equal distance the one ahead does.
    for (float probe = 0; probe <= half; probe += PointSpacing) {
      if (IsAxisAligned(end + half + probe)) return half + probe;
      if (IsAxisAligned(end + half - probe)) return half - probe;
    }
    return half;
  }

  void ExtendEnds(PassageSpan& span) const {
    float back = _length;
    float ahead = _length;
    for (int other = 0; other < ContainerCount(); ++other) {
      if (Contains(span, other)) continue;
      back = std::min(back, ForwardArc(_arcs[other], FirstArc(span)));
      ahead = std::min(ahead, ForwardArc(LastArc(span), _arcs[other]));
    }
    // Leaves out the margins of both containers and the gate's foot. With a margin of 2 and the
    // next container 10 away, the room is 10 - 4.8 = 5.2. A negative result becomes 0 below.
    back -= 2 * _margin + GateFootReach;
    ahead -= 2 * _margin + GateFootReach;
    if (!_isLoop) {
      back = std::min(back, span.From);
      ahead = std::min(ahead, _length - span.To);
    }
    if (!span.Prev) span.From = ExtendEnd(span.From, -1, std::max(back, 0.0f));
    if (!span.Next) span.To = ExtendEnd(span.To, +1, std::max(ahead, 0.0f));
  }

  /// Pushes an end out, and on to a straight stretch if there is room; failing that, pulls it back to one.
  float ExtendEnd(float end, float sign, float room) const {
    const float overhang = std::min(room, EndOverhang);
    const float pushed = end + overhang * sign;
    if (IsAxisAligned(pushed)) return pushed;
    const float left = room - overhang;
    for (float probe = PointSpacing; probe <= left; probe += PointSpacing) {
      // Goes one probe step past the first straight point, as far as the room allows, so the end
      // does not sit right at the bend.
      if (IsAxisAligned(pushed + probe * sign)) return pushed + std::min(probe + PointSpacing, left) * sign;
    }
    // Counted from the end as it was before the push.
    for (float retreat = 0; retreat <= MaxRetreat; retreat += PointSpacing) {
      if (IsAxisAligned(end - retreat * sign)) return end - retreat * sign;
    }
    return pushed;
  }

  void RunIntoPathEnds(PassageSpan& span) const {
    if (!span.Prev && span.From <= TunnelGateDistance) {
      span.StartGate = false;
      span.From = 0;
    }
    if (!span.Next && span.To >= _length - TunnelGateDistance) {
      span.EndGate = false;
      span.To = _length - kShortOfEnd;
    }
  }

  void ResolveLineDirections() {
    for (PassageSpan& head : _spans) {
      // Starting only at spans without a predecessor keeps the walk finite. Spans joined all the
      // way round a loop have no such head and are left as they are.
      if (head.Prev) continue;
      std::vector<PassageSpan*> chain{&head};
      while (chain.back()->Next) chain.push_back(&_spans[*chain.back()->Next]);
      const Vec3 way = _path.GetPositionAtDistance(chain.back()->To) - _path.GetPositionAtDistance(head.From);
      // The whole chain gets one direction, so its glass lines run on from each other. Sideways
      // travel weighs double: (1, -1) gives 1 and is reversed, (-1, 1) gives -1 and is not.
      for (PassageSpan* span : chain) span->ReverseLine = 2 * way.x + way.y > 0;
    }
  }

  const BakedPath& _path;
  const std::vector<float>& _arcs;
  float _margin;
  float _length;
  bool _isLoop;
  std::vector<PassageSpan> _spans;
};

}  // namespace

float PassageLayout::BoxMargin(const LevelData& level) {
  return level.boxColliderSize.x * level.EffectiveBoxScale() / 2;
}

std::vector<PassageSpan> PassageLayout::Plan(const BakedPath& path, const std::vector<float>& arcs,
                                             const std::vector<int>& counts, float margin) {
  // The planner takes remainders by the length, so it must not be zero.
  if (path.TotalLength() <= 0) return {};
  return Planner(path, arcs, margin).Plan(counts);
}

std::vector<Vec3> PassageLayout::GlassLine(const BakedPath& path, const PassageSpan& span, float centerOffset) {
  // A span of length 1 gets 5 points, 0.25 apart. The minimum of two keeps the division below from
  // being by zero.
  const int count = std::max(2, CeilToInt((span.To - span.From) / PointSpacing) + 1);
  std::vector<Vec3> middle;
  for (int i = 0; i < count; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(count - 1);
    middle.push_back(path.GetPositionAtDistance(Lerp(span.From, span.To, along)));
  }
  if (span.ReverseLine) std::ranges::reverse(middle);

  std::vector<Vec3> line;
  for (int i = 0; i < count; ++i) {
    // The chord between both neighbours smooths the offset through bends; the first and last
    // points use their single neighbour. The offset goes to the left of travel, so a line running
    // left moves down for a positive `centerOffset`.
    const Vec3 chord = Normalized(middle[std::min(i + 1, count - 1)] - middle[std::max(i - 1, 0)]);
    line.push_back(middle[i] + Vec3(-chord.y, chord.x, 0) * centerOffset);
  }
  return line;
}

PassageGatePoses PassageLayout::GatePoses(const BakedPath& path, const PassageSpan& span, float tubeEndY, float wideY,
                                          float scale) {
  // Positive when the start lies higher than the end.
  const float drop = path.GetPositionAtDistance(span.From).y - path.GetPositionAtDistance(span.To).y;
  const bool level = std::abs(drop) < LevelTolerance;
  // On a slope only the higher gate may flip.
  const bool startMayFlip = level || (span.StartGate && (!span.EndGate || drop > 0));
  // On a slope this leaves the flip to one gate, whereas on a level span both may flip.
  const bool endMayFlip = level || !startMayFlip;
  const bool flipStart = startMayFlip && PointsUp(-path.GetDirectionAtDistance(span.From), level);
  const bool flipEnd = endMayFlip && PointsUp(path.GetDirectionAtDistance(span.To), level);
  return {GatePose(path, span.From, -1, flipStart, tubeEndY, wideY, scale),
          GatePose(path, span.To, +1, flipEnd, tubeEndY, wideY, scale)};
}

Vec3 PassageLayout::CountPosition(const BakedPath& path, const PassageSpan& span) {
  return path.GetPositionAtDistance((span.From + span.To) / 2);
}

}  // namespace zv
