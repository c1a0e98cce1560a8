#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace zv {

// The plain parts from which the stand-ins build what the phone, rather than the game, would show.

/// A white sprite, tinted.
Node& AddShape(Node& parent, std::string name, std::string_view art, Color color);
/// One line, without markup.
Node& AddText(Node& parent, std::string name, std::string text, TextStyle style);

}  // namespace zv
