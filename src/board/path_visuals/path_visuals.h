#pragma once

#include <vector>

#include "engine/base/color.h"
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

/// How a line of the road is painted: a texture repeated along it, or plain grey without one.
struct LineMaterial {
  const Sprite* mainTexture = nullptr;
  /// x: how often the texture repeats along the whole line.
  Vec2 mainTextureScale{1, 1};
  Color color = kWhite;
};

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
  /// A copy of `source` that repeats once every `pathTileWorldSize` along a line of `lineLength`; without a source,
  /// untextured grey.
  LineMaterial MakeLineMaterial(const Sprite* source, float lineLength) const;
  /// Lets the screen's background show through the border. Does nothing without a border or a picture.
  void BindPathBorderBackground(const Image* background);
  /// Returns the dots to their pool; call it before the node is destroyed.
  void ClearDotsPath();

  /// The road itself; null before a build.
  LineRenderer* PathLR() const { return _pathLR.Get(); }
  /// Null for a theme without a border, or a path of fewer than two points.
  LineRenderer* PathBorderLR() const { return _pathBorderLR.Get(); }
  /// The road's surface: none for a path of fewer than two points, else one.
  const std::vector<Ref<LineRenderer>>& SubLineRenderers() const { return _arcOverlayLRs; }
  /// Null for a path of fewer than two points.
  PathWarningOutlineController* WarningOutline() const { return _warningOutline.Get(); }

  /// The length of road over which the textures repeat once; one below 0.0001 counts as 0.0001.
  float pathTileWorldSize = 0.5f;
  /// The road's own look, under the theme's texture; the surface wears it on a theme without one.
  const Sprite* pathMaterial = nullptr;
  /// The warning outline's look on a theme without a border; with none, the outline is drawn untextured.
  const Sprite* outlineSprite = nullptr;

 private:
  void SpawnSubLine(const BakedPath& path, const ThemeRef& theme, float width);
  /// Only for a theme that has a border.
  void SpawnPathBorder(const BakedPath& path, const ThemeRef& theme, float width);
  void SpawnWarningOutline(const BakedPath& path, const ThemeRef& theme, float width);
  void SpawnDotsPath(const BakedPath& path, const BakedPath& rawPath, const ThemeRef& theme);
  Task<> SpawnTunnelPortalsAsync(std::vector<Vec3> points, const Sprite* sprite);

  LineRenderer& AddLine(Node& node, const BakedPath& path, const LineMaterial& material, float width, int order) const;

  Ref<LineRenderer> _pathLR;
  std::vector<Ref<LineRenderer>> _arcOverlayLRs;
  Ref<LineRenderer> _pathBorderLR;
  Ref<PathWarningOutlineController> _warningOutline;
  std::vector<Ref<DotPath>> _dotPaths;
};

}  // namespace zv
