#pragma once

#include "engine/scene/node.h"

namespace zv {
struct Sprite;
}

namespace zv::kit {

inline constexpr float kPageWidth = 1080;

/// A column of the parent's full height, for a modal that fills the screen, laid out `kPageWidth` wide. It stands
/// between two wooden posts, and grows or shrinks with the screen's width so that both posts stay in sight; on a screen
/// wider than it grows, `wall` is tiled behind it, so that nothing of the view below shows at its sides. The page
/// catches touches, so they do not reach a backdrop; the wall lets them through to it.
Node& Page(Node& parent, std::string name, const Sprite* wall);

}  // namespace zv::kit
