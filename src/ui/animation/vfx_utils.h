#pragma once

namespace zv {

class Node;

/// Small effects that any view can play.
class VfxUtils {
 public:
  static constexpr const char* kImpactKey = "impact_vfx";

  /// A burst of sparkles under the UI node `parent`, at a world position, where a coin or a token lands.
  static void PlayExplosion(float x, float y, Node& parent, float scale = 1);
  /// The template of that burst, which returns itself to its pool.
  static void BuildImpact(Node& node);
};

}  // namespace zv
