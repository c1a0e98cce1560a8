#pragma once

#include <optional>

#include "engine/input/handlers.h"
#include "engine/scene/node.h"

namespace zv {

/// A clipped window, its node's rectangle, on a longer content that the player drags, flings or wheels along one axis.
/// The ends are elastic. While it is disabled it takes no input and stands still, but code can still move it.
///
/// The content starts at the top (or left) and is as wide (or high) as the window. Give it a length with
/// `SetContentLength`, or with a layout on it that fits to its children.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical) : _axis(axis) {}

  Axis GetAxis() const { return _axis; }
  Node& Content() const { return *_content; }
  float ViewportLength() const;
  float ContentLength() const;
  void SetContentLength(float length);
  /// How far it can scroll; 0 when the content fits.
  float ScrollSize() const;

  /// How far it has scrolled from the top or left. It leaves [0, `ScrollSize`] only while an end is stretched.
  float Position() const;
  /// Clamps, and stops any motion.
  void SetPosition(float position);
  /// Vertically 1 is the top and 0 the bottom; horizontally 0 is the left and 1 the right.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float normalized);
  /// The position that puts the centre of `item`, a node under the content, at a fraction of the window from its start.
  float PositionOf(const Node& item, float viewportFraction = 0.5f) const;
  /// Glides there in real time. A press on the view or another move calls it off.
  void ScrollTo(float position, float seconds);
  void StopMovement();

  bool IsDragging() const { return _dragging; }
  /// Dragged, coasting, springing back or gliding.
  bool IsMoving() const { return _dragging || _velocity != 0 || _glide; }

  /// The position has changed, by whatever means; carries the normalised position.
  Signal<float> OnValueChanged;
  Signal<> OnDragBegan;
  Signal<> OnDragEnded;

 protected:
  void Build() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  struct Glide {
    float from;
    float to;
    float seconds;
    float elapsed = 0;
  };

  bool AcceptsDrag(Axis axis) const override { return axis == _axis; }
  void OnDragPossible() override { StopMovement(); }
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  /// The component of a content-space vector in the direction that raises the position.
  float Along(Vec2 vector) const;
  float Clamped(float position) const { return Clamp(position, 0.0f, ScrollSize()); }
  void MoveTo(float position);
  void AdvanceGlide(float seconds);
  void Coast(float seconds);

  Axis _axis;
  Ref<Node> _content;
  std::optional<Glide> _glide;
  bool _dragging = false;
  /// The position less the pointer's, which a drag keeps constant.
  float _grip = 0;
  float _previousPosition = 0;
  float _velocity = 0;
};

}  // namespace zv
