/*
 * Pointer input goes through MoveTo to SetValue, which clamps it, places the fill and handle by
 * their anchors, and only then emits a change. AxisIndex and IsReversed reduce the four directions
 * to an axis and a sense.
 */
#include "engine/ui/slider.h"

namespace zv {

void Slider::SetValue(float value) {
  // The comparison uses the clamped value, so SetValue(1.5) on a slider already at 1 emits
  // nothing.
  const float previous = _value;
  SetValueWithoutNotify(value);
  if (_value != previous) OnValueChanged.Emit(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  _value = Clamp01(value);
  PlaceParts();
}

void Slider::SetFill(Node& fill) {
  _fill = fill.SetSizeDelta(Vec2(0));
  PlaceParts();
}

void Slider::SetHandle(Node& handle) {
  _handle = handle;
  PlaceParts();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  MoveTo(event);
}

void Slider::MoveTo(const PointerEvent& event) {
  if (!IsUsable()) return;
  // The handle is anchored in its parent, so presses are measured there too. On a track from 0 to
  // 200, a press at 150 gives 0.75, or 0.25 when reversed.
  const Node& track = _handle ? *_handle->Parent() : GetNode();
  const int axis = AxisIndex();
  const Rect& rect = track.LocalRect();
  const float fraction = InverseLerp(rect.min[axis], rect.max[axis], track.ToLocal(event.world)[axis]);
  SetValue(IsReversed() ? 1 - fraction : fraction);
}

void Slider::PlaceParts() {
  const int axis = AxisIndex();
  const float edge = IsReversed() ? 1 - _value : _value;
  // At 0.3 the anchors span 0 to 0.3 along the axis, or 0.7 to 1 when reversed.
  if (_fill) {
    Vec2 min(0);
    Vec2 max(1);
    (IsReversed() ? min : max)[axis] = edge;
    _fill->SetAnchors(min, max);
  }
  if (_handle) {
    Vec2 point = anchor::kCenter;
    point[axis] = edge;
    _handle->Anchor(point);
  }
}

int Slider::AxisIndex() const {
  return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

}  // namespace zv
