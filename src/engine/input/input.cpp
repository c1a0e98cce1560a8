/*
 * Drains the queue of raw events once per frame and turns them into the polled touch, calls on the
 * PointerDispatcher, and typing for the focused handler. ApplyEvents first ages the touch phase,
 * then applies events until one is a press or a release. Each Apply checks for a block itself,
 * because a handler may create one in the middle of a frame.
 */
#include "engine/input/input.h"

#include "engine/base/log.h"
#include "engine/input/handlers.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/input/ui_raycast.h"
#include "engine/scene/engine.h"
#include "engine/window/device.h"

namespace zv {
namespace {

using PointerType = WindowPointerEvent::Type;

bool IsPressOrRelease(const InputEvent& event) {
  const auto* pointer = std::get_if<WindowPointerEvent>(&event);
  return pointer && (pointer->type == PointerType::Down || pointer->type == PointerType::Up);
}

// The handler interface is no Component, hence the cross cast. A handler that is not a component,
// or a press on no graphic, gives false, and the focus is then dropped.
bool IsUnderHandler(const Node* node, const IKeyboardHandler& handler) {
  const auto* component = dynamic_cast<const Component*>(&handler);
  return node && component && node->IsUnder(component->GetNode());
}

}  // namespace

Input::Input() : _dispatcher(std::make_unique<PointerDispatcher>()) {
  Engine::Get().Every(Phase::Input, this, &Input::ApplyEvents);
}

Input::~Input() = default;

Input& Input::Get() { return Engine::Get().System<Input>(); }

void Input::SetFocus(IKeyboardHandler* handler) {
  IKeyboardHandler* previous = Focus();
  _focus = Ref(handler);
  Device::Get().SetTextInput(handler != nullptr);
  // Told last, when the new focus is already in place, so a handler that sets the focus again from
  // here is not overwritten.
  if (previous && previous != handler) Guarded([previous] { previous->OnFocusLost(); });
}

void Input::ApplyEvents() {
  // Began becomes Held, and Ended becomes None. A press and a release queued together therefore
  // show as Began in one frame, Ended in the next and None in the third.
  _touch.phase = _touch.IsDown() ? TouchPhase::Held : TouchPhase::None;
  if (IsBlocked()) _dispatcher->Cancel();

  // What follows a press or a release waits for the next frame, so those who poll see each one where it happened.
  for (bool frameIsFull = false; !frameIsFull && !_queue.empty();) {
    const InputEvent event = std::move(_queue.front());
    _queue.pop_front();
    std::visit([this](const auto& input) { Apply(input); }, event);
    frameIsFull = IsPressOrRelease(event);
  }
}

void Input::Apply(const WindowPointerEvent& pointer) {
  _touch.position = pointer.position;
  switch (pointer.type) {
    case PointerType::Down:
      if (IsBlocked()) return;
      _touch.phase = TouchPhase::Began;
      // Done before the press is passed on, so that a handler which takes the focus in
      // OnPointerDown keeps it.
      if (_focus && !IsUnderHandler(TopmostUiAt(pointer.position), *_focus)) SetFocus(nullptr);
      _dispatcher->Press(pointer.position);
      break;
    case PointerType::Move:
      if (!IsBlocked()) _dispatcher->Move(pointer.position);
      break;
    case PointerType::Up:
      // A release is applied even while input is blocked, so a touch that began earlier still
      // ends. One whose press was dropped leaves the phase as it is.
      if (_touch.IsDown()) _touch.phase = TouchPhase::Ended;
      _dispatcher->Release(pointer.position);
      break;
    case PointerType::Wheel:
      if (!IsBlocked()) PointerDispatcher::Wheel(pointer.position, pointer.wheel.y);
      break;
  }
}

void Input::Apply(const TextInput& text) {
  if (_focus && !IsBlocked()) Guarded([&] { _focus->OnTextInput(text.text); });
}

void Input::Apply(Key key) {
  if (_focus && !IsBlocked()) Guarded([&] { _focus->OnKey(key); });
}

}  // namespace zv
