#pragma once

#include <functional>

#include "engine/ui/control.h"

namespace zv::kit {

/// Makes a control answer the finger, and turn grey while it is not interactable. Every kit control goes through here.
void MakeResponsive(Control& control);

/// Replaces what `MakeResponsive` adds for a press, which by default is a silent squeeze. This is where the game gives
/// every control its click sound and haptic pulse. An empty function restores the default.
void SetPressFeedback(std::function<void(Control&)> addFeedback);

}  // namespace zv::kit
