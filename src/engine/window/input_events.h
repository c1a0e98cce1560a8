#pragma once

#include "engine/base/math.h"

namespace zv {

/// The primary touch, or the mouse with its left button.
struct WindowPointerEvent {
  enum class Type { Down, Move, Up, Wheel };

  Type type = Type::Move;
  /// In screen pixels, y up.
  Vec2 position{0};
  /// In notches; positive y is away from the user.
  Vec2 wheel{0};
};

/// The keys and shortcuts that mean something to the game. A phone's back button is `Escape`.
enum class Key { Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };

}  // namespace zv
