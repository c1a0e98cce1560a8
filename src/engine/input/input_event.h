#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"

namespace zv {

/// The primary touch, or the mouse that stands in for it. Positions are screen pixels from the bottom left corner.
struct PointerInput {
  enum class Action { Down, Move, Up };
  Action action = Action::Move;
  Vec2 position{0};
};

struct WheelInput {
  Vec2 position{0};
  /// Positive away from the user, which scrolls towards the top.
  float notches = 0;
};

/// Typed or pasted UTF-8.
struct TextInput {
  std::string text;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// What a window or a script feeds to `Input`.
using InputEvent = std::variant<PointerInput, WheelInput, TextInput, Key>;

}  // namespace zv
