/*
 * Makes the tweens that move, turn, size, fade and tint things. Start hands a new ValueTimeline to
 * the runner at once, and only then is it given the functions that read and write one property of
 * its owner. Values travel as a TweenValue of four floats, and As cuts them back to the property's
 * own type as they are written. Punches and shakes work out a list of peaks and share Swing, which
 * plays it as an offset from rest. Jump builds a sequence of single-axis moves, and Path tweens a
 * fraction from 0 to 1 along a polyline.
 */
#include "engine/tween/tweens.h"

#include "engine/base/random.h"
#include "engine/render/drawable.h"
#include "engine/scene/node.h"
#include "engine/tween/timeline.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace zv::tween {
namespace {

using detail::TweenRunner;
using detail::ValueTimeline;

// Bounds the list of peaks: 200 seconds at 10 swings a second would ask for 2000 and gets 1000.
constexpr int kMaxSwings = 1000;
// Samples for each leg between two waypoints; four points make three legs, so 3 * 12 + 1 = 37
// points.
constexpr int kSmoothPathSamples = 12;

// Takes as many leading numbers as T holds and drops the rest. A TweenValue made from a single
// float has it in all four places, so 2 read as a Vec3 is (2, 2, 2).
template <class T>
T As(const TweenValue& v) {
  if constexpr (std::same_as<T, float>) {
    return v.x;
  } else if constexpr (std::same_as<T, Vec2>) {
    return {v.x, v.y};
  } else if constexpr (std::same_as<T, Vec3>) {
    return {v.x, v.y, v.z};
  } else {
    return {v.x, v.y, v.z, v.w};
  }
}

/// How one value of an `Owner` is read and written.
template <class Owner, class T>
struct Property {
  // Plain function pointers, which lambdas without captures convert to; that lets every property
  // be a constant with a lasting address.
  T (*get)(const Owner&);
  void (*set)(Owner&, T);
};

constexpr Property<Node, Vec3> kPosition{[](const Node& n) { return n.Position(); },
                                         [](Node& n, Vec3 v) { n.SetPosition(v); }};
constexpr Property<Node, Vec2> kPlanePosition{[](const Node& n) { return Vec2(n.Position()); },
                                              [](Node& n, Vec2 v) { n.SetPosition(v); }};
constexpr Property<Node, Vec3> kLocalPosition{[](const Node& n) { return n.LocalPosition(); },
                                              [](Node& n, Vec3 v) { n.SetLocalPosition(v); }};
constexpr Property<Node, Vec2> kLocalPlanePosition{[](const Node& n) { return Vec2(n.LocalPosition()); },
                                                   [](Node& n, Vec2 v) { n.SetLocalPosition(v); }};
constexpr Property<Node, Vec2> kAnchoredPosition{[](const Node& n) { return n.AnchoredPosition(); },
                                                 [](Node& n, Vec2 v) { n.SetAnchoredPosition(v); }};
constexpr Property<Node, Vec3> kScale{[](const Node& n) { return n.LocalScale(); },
                                      [](Node& n, Vec3 v) { n.SetLocalScale(v); }};
constexpr Property<Node, float> kRotation{[](const Node& n) { return n.LocalRotation(); },
                                          [](Node& n, float v) { n.SetLocalRotation(v); }};
constexpr Property<Node, Vec2> kSize{[](const Node& n) { return n.Size(); }, [](Node& n, Vec2 v) { n.SetSize(v); }};
constexpr Property<CanvasGroup, float> kGroupAlpha{[](const CanvasGroup& g) { return g.Alpha(); },
                                                   [](CanvasGroup& g, float v) { g.SetAlpha(v); }};
constexpr Property<Drawable, Color> kColor{[](const Drawable& d) { return d.GetColor(); },
                                           [](Drawable& d, Color v) { d.SetColor(v); }};
// Reads the colour afresh at each write and replaces only its alpha, so red, green and blue may
// change meanwhile.
constexpr Property<Drawable, float> kAlpha{[](const Drawable& d) { return d.GetColor().a; },
                                           [](Drawable& d, float v) { d.SetColor(d.GetColor().WithAlpha(v)); }};
constexpr Property<Image, float> kFillAmount{[](const Image& i) { return i.FillAmount(); },
                                             [](Image& i, float v) { i.SetFillAmount(v); }};

/// One axis of a node's vector.
template <const auto& Vector, int Axis>
constexpr Property<Node, float> kAxis{[](const Node& node) { return Vector.get(node)[Axis]; },
                                      [](Node& node, float value) {
                                        // The whole vector is read again at each write, so tweens
                                        // of different axes, such as MoveX and MoveY, can run side
                                        // by side without undoing each other.
                                        auto vector = Vector.get(node);
                                        vector[Axis] = value;
                                        Vector.set(node, vector);
                                      }};

std::shared_ptr<ValueTimeline> Start(const Tracked& target, TweenValue to, float seconds) {
  auto timeline = std::make_shared<ValueTimeline>(target, seconds);
  timeline->settings.ease = Ease::OutQuad;
  timeline->to = to;
  // Callers fill in get, set, from and offset after this, so adding must not step the timeline at
  // once.
  TweenRunner::Get().Add(timeline);
  return timeline;
}

// The timeline keeps references to both owner and property. The owner is also the target, with
// which the tween dies; the property must be one of the constants above, never a temporary.
template <class Owner, class T>
std::shared_ptr<ValueTimeline> Start(Owner& owner, const Property<Owner, T>& property, TweenValue to, float seconds) {
  auto timeline = Start(owner, to, seconds);
  timeline->get = [&owner, &property] { return property.get(owner); };
  timeline->set = [&owner, &property](const TweenValue& value) { property.set(owner, As<T>(value)); };
  return timeline;
}

// Nothing is read from the target, since the start is given; hence there is a from but no get.
template <class T>
Tween Between(const Tracked& target, T from, T to, float seconds, std::function<void(T)> set) {
  auto timeline = Start(target, to, seconds);
  timeline->from = from;
  timeline->set = [set = std::move(set)](const TweenValue& value) { set(As<T>(value)); };
  return Tween(timeline);
}

// 0.3 seconds at 10 swings a second give 3, and 0.01 seconds round to 0 and are raised to 1. Swing
// needs that minimum, because peaks.size() - 1 would wrap round on an empty list.
int SwingCount(float seconds, float frequency) { return Clamp(RoundToInt(seconds * frequency), 1, kMaxSwings); }

/// Passes through `peaks`, one in the middle of each swing, from rest and back to rest.
template <class T>
Tween Swing(Node& node, const Property<Node, T>& property, std::vector<Vec3> peaks, float seconds) {
  auto timeline = Start(node, property, {}, seconds);
  // Replaces the OutQuad from Start, so that each swing takes the same time.
  timeline->settings.ease = Ease::Linear;
  // The property's address serves as the key: a punch and a shake of the scale both pass kScale
  // and share it, while one of the position has another.
  timeline->restKey = &property;
  timeline->offset = [peaks = std::move(peaks)](const TweenValue&, float progress) {
    // Exactly zero at both ends. It also catches an ease that overshoots, as a negative progress
    // could not be turned into an index.
    if (progress <= 0 || progress >= 1) return Vec3(0);
    const float at = progress * static_cast<float>(peaks.size());
    // The whole part of `at` picks the swing and the fraction runs through half a sine wave. With
    // 4 peaks, progress 0.375 gives 1.5, which is the middle of the second swing and so the full
    // peaks[1]. The std::min is for a progress just under 1 whose product rounds up to the size.
    return peaks[std::min(static_cast<std::size_t>(at), peaks.size() - 1)] * std::sin(kPi * (at - std::floor(at)));
  };
  return Tween(timeline);
}

/// How much of the strength is left for a swing.
float Decay(int swing, int count) { return 1 - static_cast<float>(swing) / static_cast<float>(count); }

// Even swings go out along the strength, odd ones go back, scaled by the elasticity. Strength 8
// with 4 swings and elasticity 0.5 peaks at 8, -3, 4 and -1. With elasticity 0 the odd swings stay
// at rest.
template <class T>
Tween Punch(Node& node, const Property<Node, T>& property, Vec3 strength, float seconds, float frequency,
            float elasticity) {
  std::vector<Vec3> peaks;
  for (int swing = 0, count = SwingCount(seconds, frequency); swing < count; ++swing) {
    peaks.push_back(strength * Decay(swing, count) * (swing % 2 == 0 ? 1 : -Clamp01(elasticity)));
  }
  return Swing(node, property, std::move(peaks), seconds);
}

template <class T>
Tween Shake(Node& node, const Property<Node, T>& property, Vec3 strength, float seconds, float frequency,
            float randomness) {
  Random& random = Random::Cosmetic();
  std::vector<Vec3> peaks;
  // A single number can only go to and fro, so it starts along its one axis.
  float angle = std::same_as<T, float> ? 0 : random.Range(0.0f, 360.0f);
  for (int swing = 0, count = SwingCount(seconds, frequency); swing < count; ++swing) {
    const Vec2 direction = Rotated({1, 0}, angle);
    // The z part follows x, as the direction has only two numbers. A property of type float uses x
    // alone, which is the full strength at angle 0.
    peaks.push_back(strength * Vec3(direction, direction.x) * Decay(swing, count));
    // Turns round and strays from the last direction, not the first, so the line of the shake
    // wanders. For a float, a stray of 60 degrees after angle 0 makes 240, whose x is -0.5 before
    // decay.
    angle += 180 + random.Range(-randomness, randomness);
  }
  return Swing(node, property, std::move(peaks), seconds);
}

/// A Catmull-Rom spline through `points`, as a dense polyline.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
  // There must be at least one point. A single one skips the loop and comes back as the whole
  // line.
  const int last = static_cast<int>(points.size()) - 1;
  // Clamping repeats the first and last points as the missing neighbours of the outer legs.
  const auto at = [&](int index) { return points[Clamp(index, 0, last)]; };
  std::vector<Vec3> line;
  for (int i = 0; i < last; ++i) {
    const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    // Starts at b itself, so the curve meets each waypoint, and stops short of c, which is the
    // first sample of the next leg.
    for (int sample = 0; sample < kSmoothPathSamples; ++sample) {
      const float t = static_cast<float>(sample) / kSmoothPathSamples;
      // At t = 1 this comes to c, so the legs join. For just two points, 0 and 10, a and b are 0,
      // c and d are 10, and t = 0.5 gives 5.
      line.push_back(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
  }
  // The end of the last leg, which no next leg supplies.
  line.push_back(points.back());
  return line;
}

/// The point at a fraction of the polyline's length.
Vec3 PointAlong(const std::vector<Vec3>& line, float fraction) {
  float length = 0;
  for (std::size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
  // The distance still to go. On a line through 0, 3 and 10, a fraction of 0.5 starts with 5; the
  // first leg takes 3, and the other 2 of the second leg's 7 lead to 5.
  float left = length * fraction;
  // From a fraction of 1 on, the walk is skipped and the last point returned exactly, without
  // rounding.
  for (std::size_t i = 1; i < line.size() && fraction < 1; ++i) {
    const float leg = glm::distance(line[i - 1], line[i]);
    // With nothing left to go, a leg of no length fails this test and is passed over, so repeated
    // waypoints do not divide by zero.
    if (left < leg) return Lerp(line[i - 1], line[i], InverseLerp(0, leg, left));
    left -= leg;
  }
  return line.back();
}

}  // namespace

// These overloads name the type of `set`, so callers can pass a lambda; Between could not deduce T
// from one.
Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
  return Between(target, from, to, seconds, std::move(set));
}

Tween Value(const Tracked& target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set) {
  return Between(target, from, to, seconds, std::move(set));
}

Tween Value(const Tracked& target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
  return Between(target, from, to, seconds, std::move(set));
}

Tween Value(const Tracked& target, Color from, Color to, float seconds, std::function<void(Color)> set) {
  return Between(target, from, to, seconds, std::move(set));
}

// An otherwise empty sequence that lasts `seconds`. The callback hangs on completion, so stopping
// the tween first prevents it.
Tween DelayedCall(const Tracked& target, float seconds, Action callback) {
  return Sequence(target).AppendInterval(seconds).OnComplete(std::move(callback));
}

Tween Move(Node& node, Vec3 to, float seconds) { return Tween(Start(node, kPosition, to, seconds)); }
// Goes through a Vec2 property, so the zero that fills z in the TweenValue is never written.
Tween Move(Node& node, Vec2 to, float seconds) { return Tween(Start(node, kPlanePosition, to, seconds)); }
Tween MoveX(Node& node, float to, float seconds) { return Tween(Start(node, kAxis<kPosition, 0>, to, seconds)); }
Tween MoveY(Node& node, float to, float seconds) { return Tween(Start(node, kAxis<kPosition, 1>, to, seconds)); }
Tween MoveZ(Node& node, float to, float seconds) { return Tween(Start(node, kAxis<kPosition, 2>, to, seconds)); }
Tween LocalMove(Node& node, Vec3 to, float seconds) { return Tween(Start(node, kLocalPosition, to, seconds)); }
Tween LocalMove(Node& node, Vec2 to, float seconds) { return Tween(Start(node, kLocalPlanePosition, to, seconds)); }
Tween LocalMoveX(Node& node, float to, float seconds) {
  return Tween(Start(node, kAxis<kLocalPosition, 0>, to, seconds));
}
Tween AnchoredMove(Node& node, Vec2 to, float seconds) { return Tween(Start(node, kAnchoredPosition, to, seconds)); }
Tween AnchoredMoveX(Node& node, float to, float seconds) {
  return Tween(Start(node, kAxis<kAnchoredPosition, 0>, to, seconds));
}
Tween AnchoredMoveY(Node& node, float to, float seconds) {
  return Tween(Start(node, kAxis<kAnchoredPosition, 1>, to, seconds));
}
// The one number fills x, y and z alike.
Tween Scale(Node& node, float to, float seconds) { return Tween(Start(node, kScale, to, seconds)); }
Tween Scale(Node& node, Vec3 to, float seconds) { return Tween(Start(node, kScale, to, seconds)); }
Tween ScaleX(Node& node, float to, float seconds) { return Tween(Start(node, kAxis<kScale, 0>, to, seconds)); }
Tween ScaleY(Node& node, float to, float seconds) { return Tween(Start(node, kAxis<kScale, 1>, to, seconds)); }
Tween Size(Node& node, Vec2 to, float seconds) { return Tween(Start(node, kSize, to, seconds)); }
Tween Rotate(Node& node, float toDegrees, float seconds) { return Tween(Start(node, kRotation, toDegrees, seconds)); }

Tween RotateShortest(Node& node, float toDegrees, float seconds) {
  auto timeline = Start(node, kRotation, toDegrees, seconds);
  // Works from the start value the tween really has, not from the angle at the time of this call.
  // From 350 to 10 the difference is 20, so it turns on to 370, where Rotate would go back by 340.
  timeline->offset = [toDegrees](const TweenValue& start, float progress) {
    return DeltaAngle(start.x, toDegrees) * progress;
  };
  return Tween(timeline);
}

Tween Fade(CanvasGroup& group, float toAlpha, float seconds) {
  return Tween(Start(group, kGroupAlpha, toAlpha, seconds));
}
Tween Fade(Drawable& drawable, float toAlpha, float seconds) {
  return Tween(Start(drawable, kAlpha, toAlpha, seconds));
}
// Writes the alpha too, so beside a Fade of the same drawable the one that steps later decides it.
Tween Tint(Drawable& drawable, Color to, float seconds) { return Tween(Start(drawable, kColor, to, seconds)); }
Tween Fill(Image& image, float toAmount, float seconds) { return Tween(Start(image, kFillAmount, toAmount, seconds)); }

Tween PunchPosition(Node& node, Vec3 strength, float seconds, float frequency, float elasticity) {
  return Punch(node, kLocalPosition, strength, seconds, frequency, elasticity);
}

Tween PunchScale(Node& node, Vec3 strength, float seconds, float frequency, float elasticity) {
  return Punch(node, kScale, strength, seconds, frequency, elasticity);
}

Tween PunchScale(Node& node, float strength, float seconds, float frequency, float elasticity) {
  return Punch(node, kScale, Vec3(strength), seconds, frequency, elasticity);
}

Tween PunchRotation(Node& node, float degrees, float seconds, float frequency, float elasticity) {
  return Punch(node, kRotation, Vec3(degrees), seconds, frequency, elasticity);
}

Tween ShakePosition(Node& node, Vec3 strength, float seconds, float frequency, float randomness) {
  return Shake(node, kLocalPosition, strength, seconds, frequency, randomness);
}

Tween ShakePosition(Node& node, float strength, float seconds, float frequency, float randomness) {
  // No strength in z, so the node keeps its depth.
  return Shake(node, kLocalPosition, Vec3(strength, strength, 0), seconds, frequency, randomness);
}

Tween ShakeScale(Node& node, Vec3 strength, float seconds, float frequency, float randomness) {
  return Shake(node, kScale, strength, seconds, frequency, randomness);
}

Tween ShakeRotation(Node& node, float degrees, float seconds, float frequency, float randomness) {
  return Shake(node, kRotation, Vec3(degrees), seconds, frequency, randomness);
}

Sequence Jump(Node& node, Vec3 to, float height, int hops, float seconds, Ease ease) {
  // Read now rather than when the jump begins, so the heights below belong to the place where the
  // node was at the call.
  const Vec3 from = node.Position();
  // The handle can be const and the results of Append ignored, because the parts go into the
  // timeline it points to.
  const Sequence jump(node);
  for (int hop = 0; hop < hops; ++hop) {
    // The ground height after `index` hops, on a straight line between both ends.
    const auto groundAt = [&](int index) {
      return std::lerp(from.y, to.y, static_cast<float>(index) / static_cast<float>(hops));
    };
    // Each hop is a rise and a fall of equal length. From y 0 to 4 with height 3, 2 hops and 2
    // seconds, each half lasts 0.5; the peaks are at 5 and 7, the landings at 2 and 4.
    const float half = seconds / static_cast<float>(2 * hops);
    // OutQuad slows towards the peak and InQuad gathers speed from it, like a thrown body.
    jump.Append(MoveY(node, std::max(groundAt(hop), groundAt(hop + 1)) + height, half).Eased(Ease::OutQuad));
    jump.Append(MoveY(node, groundAt(hop + 1), half).Eased(Ease::InQuad));
  }
  // Runs under all the hops from time 0. An axis that need not change gets no tween and stays free
  // for others.
  if (!Approximately(from.x, to.x)) jump.Insert(0, MoveX(node, to.x, seconds).Eased(ease));
  if (!Approximately(from.z, to.z)) jump.Insert(0, MoveZ(node, to.z, seconds).Eased(ease));
  return jump;
}

Tween Path(Node& node, std::vector<Vec3> waypoints, float seconds, PathShape shape) {
  // The current position comes first, so the list is never empty, which Smoothed and PointAlong
  // rely on; without waypoints the node stays where it is.
  waypoints.insert(waypoints.begin(), node.Position());
  if (shape == PathShape::Smooth) waypoints = Smoothed(waypoints);
  // Only the fraction is tweened, so the ease shapes the pace along the whole path, not each leg.
  return Value(node, 0.0f, 1.0f, seconds,
               [&node, line = std::move(waypoints)](float progress) { node.SetPosition(PointAlong(line, progress)); });
}

}  // namespace zv::tween
