/*
 * Tracks one pointer through hover, press and drag, and calls the handlers of the nodes concerned.
 * A press remembers both the graphic it hit and the node that takes it; enough movement hands it
 * over to a drag handler, which ends the press without a click. The nodes and the dragging handler
 * are held as Refs, because any call to a handler may destroy them.
 */
#include "engine/input/pointer_dispatcher.h"

#include "engine/base/log.h"
#include "engine/input/handler_search.h"
#include "engine/input/ui_raycast.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace zv {
namespace {

/// In canvas units.
constexpr float kDragThreshold = 24;

Vec3 WorldPoint(Vec2 screenPoint) { return {Camera::Main().ScreenToWorld(screenPoint), 0}; }

}  // namespace

// With a label inside a button inside a list, the label is the drag origin, the button is pressed,
// and the list hears OnDragPossible. The handlers then get OnPointerEnter, if the hover changes,
// before OnPointerDown.
void PointerDispatcher::Press(Vec2 position) {
  Cancel();
  _position = _pressPosition = position;
  _dragOrigin = Ref(TopmostUiAt(position));
  _pressed = Ref(PressTargetOf(_dragOrigin.Get()));
  for (IDragHandler* handler : RunningHandlersAbove<IDragHandler>(_dragOrigin.Get())) {
    Guarded([handler] { handler->OnDragPossible(); });
  }
  Hover(_pressed.Get());
  Notify(_pressed.Get(), &IPointerHandler::OnPointerDown);
}

void PointerDispatcher::Move(Vec2 position) {
  _position = position;
  // The move that starts a drag goes on to OnDrag at once, so OnDragBegin and the first OnDrag
  // come from the same position.
  if (_dragOrigin && IsPastDragThreshold()) BeginDrag();
  if (_dragged) {
    Guarded([this] { _dragged->OnDrag(Event()); });
  } else {
    Hover(PressTargetOf(TopmostUiAt(position)));
  }
}

void PointerDispatcher::Release(Vec2 position) {
  _position = position;
  // Decided before Cancel, which clears `_pressed`. The Ref turns null if OnPointerUp destroys the
  // node, and then there is no click. After a drag `_pressed` is already empty.
  const Ref<Node> clicked = _pressed && _pressed == PressTargetOf(TopmostUiAt(position)) ? _pressed : Ref<Node>();
  Cancel();
  Notify(clicked.Get(), &IPointerHandler::OnPointerClick);
}

void PointerDispatcher::Cancel() {
  _dragOrigin = nullptr;
  EndPress();
  // Emptied before the call, so a handler that cancels again from OnDragEnd is not told twice.
  if (const auto dragged = std::exchange(_dragged, {})) Guarded([&] { dragged->OnDragEnd(Event()); });
}

void PointerDispatcher::Wheel(Vec2 position, float notches) {
  const auto handlers = RunningHandlersAbove<IWheelHandler>(TopmostUiAt(position));
  if (!handlers.empty()) Guarded([&] { handlers.front()->OnWheel(notches); });
}

PointerEvent PointerDispatcher::Event() const {
  return {_position, _pressPosition, WorldPoint(_position), WorldPoint(_pressPosition)};
}

void PointerDispatcher::Notify(const Node* node, void (IPointerHandler::*hook)(const PointerEvent&)) const {
  for (IPointerHandler* handler : RunningHandlers<IPointerHandler>(node)) {
    // An earlier handler may have destroyed it.
    if (*LifeOf(*handler)) Guarded([&] { (handler->*hook)(Event()); });
  }
}

void PointerDispatcher::Hover(Node* target) {
  if (_hovered == target) return;
  // `_hovered` changes before the exit is announced. If an exit handler destroys the new target,
  // the Ref is null and no enter follows.
  Notify(std::exchange(_hovered, Ref(target)).Get(), &IPointerHandler::OnPointerExit);
  Notify(_hovered.Get(), &IPointerHandler::OnPointerEnter);
}

bool PointerDispatcher::IsPastDragThreshold() const {
  // At 2 pixels per unit a drag needs 48 pixels of travel.
  return glm::distance(_position, _pressPosition) >= kDragThreshold * Canvas::PixelsPerUnit();
}

void PointerDispatcher::BeginDrag() {
  const Vec2 travel = glm::abs(_position - _pressPosition);
  // Travel of (30, 10) is horizontal; equal parts count as vertical.
  const Axis axis = travel.x > travel.y ? Axis::Horizontal : Axis::Vertical;
  const auto handlers = RunningHandlersAbove<IDragHandler>(_dragOrigin.Get());
  const auto taker = std::ranges::find_if(handlers, [axis](auto* handler) { return handler->AcceptsDrag(axis); });
  // With no taker the press stays a press, and may still turn along another axis.
  if (taker == handlers.end()) return;
  _dragOrigin = nullptr;
  // Set before EndPress, whose OnPointerUp may destroy the taker; the test below catches that.
  _dragged = Ref(*taker);
  EndPress();
  if (_dragged) Guarded([this] { _dragged->OnDragBegin(Event()); });
}

void PointerDispatcher::EndPress() { Notify(std::exchange(_pressed, {}).Get(), &IPointerHandler::OnPointerUp); }

}  // namespace zv
