#pragma once

#include "engine/ui/control.h"

namespace zv {

/// A value from 0 to 1, shown by a fill and a handle and set by pressing or dragging along the node's rectangle.
class Slider : public Control, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  explicit Slider(Direction direction = Direction::LeftToRight) : _direction(direction) {}

  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// A node whose anchors will span the filled part of its parent.
  void SetFill(Node& fill);
  /// A node that will be anchored at the value's point of its parent.
  void SetHandle(Node& handle);

  Signal<float> OnValueChanged;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  bool AcceptsDrag(Axis) const override { return IsUsable(); }
  void OnDrag(const PointerEvent& event) override { MoveTo(event); }
  void MoveTo(const PointerEvent& event);
  void PlaceParts();
  int AxisIndex() const;
  bool IsReversed() const;

  Direction _direction;
  float _value = 0;
  Ref<Node> _fill;
  Ref<Node> _handle;
};

}  // namespace zv
