#pragma once

#include <string>
#include <variant>

#include "engine/window/input_events.h"

namespace zv {

/// Typed UTF-8.
struct TextInput {
  std::string text;
};

/// What a window or a script feeds to `Input`.
using InputEvent = std::variant<WindowPointerEvent, TextInput, Key>;

}  // namespace zv
