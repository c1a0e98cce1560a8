#pragma once

#include <string_view>

#include "engine/input/input_event.h"

namespace zv {

enum class Axis { Horizontal, Vertical };

struct PointerEvent {
  /// Screen pixels from the bottom left corner.
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// The same two points in the world; `Node::ToLocal` takes them into a node's space.
  Vec3 world{0};
  Vec3 pressWorld{0};
};

// Components implement these interfaces to get input. An event starts at the topmost graphic under the pointer and goes
// up to the first node with an active and enabled handler of its kind. A handler may destroy anything.

/// Every handler on the node that takes a press gets it.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The press is over: released anywhere, turned into a drag, or blocked.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Pressed and released on this node, with no drag between.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// A drag that sets off along an axis which this handler refuses goes on to the handlers above it.
  virtual bool AcceptsDrag(Axis) const { return true; }
  /// A press, which may or may not become a drag, has landed on or below this node.
  virtual void OnDragPossible() {}
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;
  /// Positive notches scroll towards the start.
  virtual void OnWheel(float notches) = 0;
};

/// Gets the typing while it has `Input`'s focus.
class IKeyboardHandler {
 public:
  virtual ~IKeyboardHandler() = default;
  virtual void OnTextInput(std::string_view text) = 0;
  virtual void OnKey(Key key) = 0;
  virtual void OnFocusLost() = 0;
};

/// Cuts holes: where it refuses a point, the graphics on and below its node let the pointer through.
class IRaycastFilter {
 public:
  virtual ~IRaycastFilter() = default;
  virtual bool AcceptsRaycast(Vec2 worldPoint) const = 0;
};

}  // namespace zv
