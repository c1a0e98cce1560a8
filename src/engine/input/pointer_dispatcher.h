#pragma once

#include "engine/input/handlers.h"
#include "engine/scene/node.h"

namespace zv {

/// Turns the pointer's presses, moves and releases into calls on the UI's handlers. Positions are screen pixels.
class PointerDispatcher {
 public:
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  /// Ends the press or drag in progress, with no click.
  void Cancel();
  static void Wheel(Vec2 position, float notches);

 private:
  PointerEvent Event() const;
  void Notify(const Node* node, void (IPointerHandler::*hook)(const PointerEvent&)) const;
  void Hover(Node* target);
  bool IsPastDragThreshold() const;
  void BeginDrag();
  void EndPress();

  Vec2 _position{0};
  Vec2 _pressPosition{0};
  /// The graphic that the press landed on, until the press ends or becomes a drag.
  Ref<Node> _dragOrigin;
  Ref<Node> _pressed;
  Ref<Node> _hovered;
  Ref<IDragHandler> _dragged;
};

}  // namespace zv
