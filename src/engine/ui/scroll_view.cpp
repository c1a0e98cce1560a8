/*
 * The position is not stored but read from the content's anchored offset, and every change goes
 * through MoveTo, which emits the signal. Each late update runs one of three motions: a drag
 * measures its speed, a glide moves towards its target, and otherwise the view coasts or springs
 * back. The speed measured in a drag is what coasting starts from when it ends. Along hides the
 * axis, so the rest of the code works with one number that grows towards the content's end.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/time.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/hit_area.h"

namespace zv {
namespace {

/// The share of its speed that a fling keeps after one second.
constexpr float kSpeedKeptPerSecond = 0.135f;
/// Canvas units a second, below which it comes to rest.
constexpr float kRestSpeed = 8;
// A slow, stretched end this near its limit snaps onto it.
constexpr float kRestDistance = 0.5f;
/// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedSmoothing = 20;
/// The angular frequency of the critically damped spring at either end.
constexpr float kSpringFrequency = 16;
/// How much of the finger's travel a stretched end follows at first.
constexpr float kStretchGive = 0.55f;
// Canvas units for each notch of the wheel.
constexpr float kWheelStep = 220;
constexpr float kWheelSeconds = 0.18f;

/// How far an end gives when pulled by `pull`: less and less, and never as far as `limit`.
float Stretch(float pull, float limit) {
  // A pull of 100 with a limit of 500 gives 55 * 500 / 555, about 49.5. Returning 0 for no pull
  // also avoids 0 / 0 when the limit is 0.
  const float given = std::abs(pull) * kStretchGive;
  return given == 0 ? 0 : std::copysign(given * limit / (given + limit), pull);
}

}  // namespace

void ScrollView::Build() {
  Node& node = GetNode();
  node.GetOrAdd<HitArea>();
  node.GetOrAdd<ClipMask>();
  _content = node.AddChild("content");
  // Anchored and pivoted at its start, the content grows away from that edge when its length
  // changes, and its offset there is the scroll position.
  if (_axis == Axis::Vertical) {
    _content->SetAnchors(anchor::kTopLeft, anchor::kTopRight).SetPivot(anchor::kTop);
  } else {
    _content->SetAnchors(anchor::kBottomLeft, anchor::kTopLeft).SetPivot(anchor::kLeft);
  }
}

// Scrolling on moves the content up, where y grows, or left, where x falls; hence the sign.
// Lengths take the absolute value because of it.
float ScrollView::Along(Vec2 vector) const { return _axis == Axis::Vertical ? vector.y : -vector.x; }

float ScrollView::ViewportLength() const { return std::abs(Along(GetNode().Size())); }

float ScrollView::ContentLength() const { return std::abs(Along(_content->Size())); }

void ScrollView::SetContentLength(float length) {
  Vec2 size = _content->SizeDelta();
  (_axis == Axis::Vertical ? size.y : size.x) = length;
  _content->SetSizeDelta(size);
}

float ScrollView::ScrollSize() const { return std::max(0.0f, ContentLength() - ViewportLength()); }

float ScrollView::Position() const { return Along(_content->AnchoredPosition()); }

void ScrollView::SetPosition(float position) {
  StopMovement();
  MoveTo(Clamped(position));
}

float ScrollView::NormalizedPosition() const {
  // Content that fits counts as being at its start, which is 1 vertically and 0 horizontally.
  const float fraction = ScrollSize() > 0 ? Position() / ScrollSize() : 0;
  return _axis == Axis::Vertical ? 1 - fraction : fraction;
}

void ScrollView::SetNormalizedPosition(float normalized) {
  SetPosition((_axis == Axis::Vertical ? 1 - normalized : normalized) * ScrollSize());
}

float ScrollView::PositionOf(const Node& item, float viewportFraction) const {
  // The content's origin is its start, so a centre at y = -500 lies 500 along. In the middle of a
  // window of 300 that gives position 350.
  const Vec3 center = _content->ToLocal(item.ToWorld(Vec3(item.LocalRect().Center(), 0)));
  return Clamped(-Along(center) - ViewportLength() * viewportFraction);
}

void ScrollView::ScrollTo(float position, float seconds) {
  // A disabled view gets no updates to carry a glide, so it jumps.
  if (seconds <= 0 || !IsActiveAndEnabled()) return SetPosition(position);
  _velocity = 0;
  _glide = Glide{.from = Position(), .to = Clamped(position), .seconds = seconds};
}

void ScrollView::StopMovement() {
  _velocity = 0;
  _glide.reset();
}

void ScrollView::MoveTo(float position) {
  // Keeps a resting view, which is moved to its own place each frame, from emitting.
  if (position == Position()) return;
  Vec2 offset = _content->AnchoredPosition();
  if (_axis == Axis::Vertical) {
    offset.y = position;
  } else {
    offset.x = -position;
  }
  _content->SetAnchoredPosition(offset);
  OnValueChanged.Emit(NormalizedPosition());
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  StopMovement();
  _dragging = true;
  _previousPosition = Position();
  // Measured from where the press began, so the content also catches up with any travel before the
  // drag was recognised.
  _grip = Position() - Along(GetNode().ToLocal(event.pressWorld));
  OnDragBegan.Emit();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging) return;
  const float wanted = _grip + Along(GetNode().ToLocal(event.world));
  MoveTo(Clamped(wanted) + Stretch(wanted - Clamped(wanted), ViewportLength()));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  // Also called on disabling; clearing the flag here makes the signal come once per drag.
  if (std::exchange(_dragging, false)) OnDragEnded.Emit();
}

void ScrollView::OnWheel(float notches) {
  // Counts from the target of a running glide, so quick notches add up: from 1000, two notches of
  // +1 aim at 780 and then 560.
  if (!_dragging) ScrollTo((_glide ? _glide->to : Position()) - notches * kWheelStep, kWheelSeconds);
}

void ScrollView::OnDisable() {
  StopMovement();
  OnDragEnd({});
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::Delta(TimeMode::Real);
  if (seconds <= 0) return;
  if (_dragging) {
    const float speed = (Position() - std::exchange(_previousPosition, Position())) / seconds;
    // Blending evens out jerky frames, and a finger held still lets the speed die away before
    // release.
    _velocity = Lerp(_velocity, speed, seconds * kSpeedSmoothing);
  } else if (_glide) {
    AdvanceGlide(seconds);
  } else {
    Coast(seconds);
  }
}

void ScrollView::AdvanceGlide(float seconds) {
  _glide->elapsed += seconds;
  // Copied, and the finished glide cleared, before the move, whose listeners may stop it or start
  // another. At half time an eighth of the way is left, so it slows towards the end.
  const Glide glide = *_glide;
  const float left = 1 - Clamp01(glide.elapsed / glide.seconds);
  if (left == 0) _glide.reset();
  MoveTo(LerpUnclamped(glide.to, glide.from, left * left * left));
}

void ScrollView::Coast(float seconds) {
  // The nearest allowed position; the stretch is 0 inside the range and signed beyond either end.
  const float rest = Clamped(Position());
  const float stretch = Position() - rest;
  if (std::abs(_velocity) < kRestSpeed && std::abs(stretch) < kRestDistance) {
    _velocity = 0;
    MoveTo(rest);
  } else if (stretch == 0) {
    // Raising to the frame's seconds makes the loss of speed over a given time the same at any
    // frame rate.
    _velocity *= std::pow(kSpeedKeptPerSecond, seconds);
    MoveTo(Position() + _velocity * seconds);
  } else {
    // The spring's exact motion, which stays stable however long the frame is.
    const float decay = std::exp(-kSpringFrequency * seconds);
    const float drift = (_velocity + kSpringFrequency * stretch) * seconds;
    _velocity = (_velocity - kSpringFrequency * drift) * decay;
    MoveTo(rest + (stretch + drift) * decay);
  }
}

}  // namespace zv
