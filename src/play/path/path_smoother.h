#pragma once

#include "play/path/baked_path.h"

namespace zv {

/// Widens a path's curves until a band drawn along it no longer folds over itself on their inner side.
class PathSmoother {
 public:
  /// Replaces each corner by a circular arc of `filletRadius`. When that leaves no room for `targetHalfWidth`, it
  /// relaxes the path instead, moving no point further than `maxDrift`. The result has no `Arcs`. A path of two points
  /// or fewer, or a half width that is not positive, comes back as it is.
  static BakedPath Smooth(const BakedPath& src, float targetHalfWidth, float maxDrift, float filletRadius);

  /// The half width of the widest band that does not fold.
  static float MaxHalfWidth(const std::vector<Vec3>& points, bool closed);
};

}  // namespace zv
