#pragma once

#include <deque>
#include <memory>

#include "engine/base/ref.h"
#include "engine/input/input_event.h"

namespace zv {

class IKeyboardHandler;
class PointerDispatcher;

enum class TouchPhase { None, Began, Held, Ended };

/// The primary touch in this frame. `Began` and `Ended` last one frame each and never share one, however short the tap.
struct Touch {
  TouchPhase phase = TouchPhase::None;
  /// Screen pixels from the bottom left corner.
  Vec2 position{0};

  bool IsDown() const { return phase == TouchPhase::Began || phase == TouchPhase::Held; }
};

/// Takes raw events at any time and applies them at the start of a frame: to the primary touch, which the world polls,
/// and to the UI's handlers. `RaycastUi` (ui_raycast.h) tells whether a touch is over the UI.
class Input final : public Tracked {
 public:
  Input();
  ~Input() override;
  static Input& Get();

  void Feed(InputEvent event) { _queue.push_back(std::move(event)); }
  /// Some events still wait for a frame.
  bool HasPendingEvents() const { return !_queue.empty(); }

  const Touch& PrimaryTouch() const { return _touch; }
  /// An `InputBlock` lives: no touch begins, a press in progress is called off, and typing is dropped.
  bool IsBlocked() const { return _blocks > 0; }

  /// Who gets the typing, or null. A press anywhere else takes the focus away.
  IKeyboardHandler* Focus() const { return _focus.Get(); }
  void SetFocus(IKeyboardHandler* handler);

 private:
  friend class InputBlock;

  void ApplyEvents();
  void Apply(const WindowPointerEvent& pointer);
  void Apply(const TextInput& text);
  void Apply(Key key);

  std::deque<InputEvent> _queue;
  std::unique_ptr<PointerDispatcher> _dispatcher;
  Touch _touch;
  Ref<IKeyboardHandler> _focus;
  int _blocks = 0;
};

/// Blocks all input, to the UI and to the world, for as long as it lives.
class [[nodiscard]] InputBlock {
 public:
  InputBlock() : _input(Input::Get()) { ++_input->_blocks; }
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;
  ~InputBlock() {
    if (_input) --_input->_blocks;
  }

 private:
  Ref<Input> _input;
};

}  // namespace zv
