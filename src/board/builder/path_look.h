#pragma once

namespace zv {

struct Sprite;

/// What the scene gives the level builder for drawing the road.
struct PathLook {
  /// The length of road over which its textures repeat once; one below 0.0001 counts as 0.0001.
  float pathTileWorldSize = 0.5f;
  /// The road's own look, under the theme's road texture; the road's surface wears it on a theme without one.
  const Sprite* pathMaterial = nullptr;
  /// Kept with the others; the surface is drawn with the theme's own, or else with `pathMaterial`.
  const Sprite* subPathMaterial = nullptr;
  /// The warning outline of a theme without a border; null draws it untextured.
  const Sprite* outlineMaterial = nullptr;
};

}  // namespace zv
