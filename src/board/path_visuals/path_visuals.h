#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zv {

class BakedPath;
class DotPath;
class Image;
class LineRenderer;
class PathWarningOutlineController;
struct Sprite;
struct ThemeRef;

/// The road of one level, on the node "PathVisual" under the level root: its lines, the warning outline, the dots and
/// the tunnel portals.
class PathVisuals final : public Component {
 public:
  static constexpr const char* TunnelAddressableKey = "tunel";
  /// Over the cars and all that they wear.
  static constexpr int kTunnelSortingOrder = 60;

  /// The lines follow the smoothed `path`, and the dots the straight stretches of `rawPath`. Widths are at scale 1.
  void BuildPathVisual(const BakedPath& path, const BakedPath& rawPath, const ThemeRef& theme, float basePathWidth,
                       float baseSubWidth);
  /// In world units, as the board has been fitted. The warning outline is wider by its tuned multiplier.
  void SetWidths(float pathWidth, float subWidth);
  /// Lets the screen's background show through the border. Does nothing without a border or a picture.
  void BindPathBorderBackground(const Image* background);
  /// Returns the dots to their pool and stops the warning; call it before the node is destroyed.
  void Clear();

  /// Null for a path of fewer than two points.
  PathWarningOutlineController* WarningOutline() const { return _warningOutline.Get(); }

  /// The length of road over which the textures repeat once; one below 0.0001 counts as 0.0001.
  float pathTileWorldSize = 0.5f;
  /// The warning outline's look on a theme without a border; with none, the outline is drawn untextured.
  const Sprite* outlineSprite = nullptr;

 private:
  void SpawnSubLine(const BakedPath& path, const ThemeRef& theme, float width);
  /// Only for a theme that has a border.
  void SpawnPathBorder(const BakedPath& path, const ThemeRef& theme, float width);
  void SpawnWarningOutline(const BakedPath& path, const ThemeRef& theme, float width);
  void ClearDotsPath();
  void SpawnDotsPath(const BakedPath& path, const BakedPath& rawPath, const ThemeRef& theme);
  Task<> SpawnTunnelPortalsAsync(std::vector<Vec3> points, const Sprite* sprite);

  Ref<LineRenderer> _pathLine;
  Ref<LineRenderer> _subLine;
  Ref<LineRenderer> _borderLine;
  Ref<PathWarningOutlineController> _warningOutline;
  std::vector<Ref<DotPath>> _dotPaths;
};

}  // namespace zv
