#pragma once

namespace zv {

class Drawable;
class Node;

/// Finds what carries the colour of an object in the world.
class RendererColor {
 public:
  /// The first drawable at or below `node` that is active and no UI graphic, or null.
  static Drawable* FindRenderer(const Node& node);
};

}  // namespace zv
