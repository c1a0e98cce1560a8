/*
 * Turns one baked path into line renderers on separate sorting orders, pooled dots scattered near
 * the line and, for a tunnel, two portals that appear once their template has loaded.
 * BuildPathVisual drives the rest: the road comes first, on the component's own node, and a path
 * of at least two points then gets its surface, border, outline and dots on child nodes. The lines
 * share AddLine, which copies the points and settings out of the path. BindPathBorderBackground
 * works on an existing border, so it has to come after the build.
 */
#include "board/path_visuals/path_visuals.h"

#include <fmt/format.h>

#include "board/builder/pool_key.h"
#include "board/config/theme_ref.h"
#include "board/config/zizo_vaza_config.h"
#include "board/layout/random_service.h"
#include "board/path_visuals/dot_path.h"
#include "board/path_visuals/path_border_material.h"
#include "core/assets/asset_service.h"
#include "core/config/config_service.h"
#include "core/pool/pool_service.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "play/path/baked_path.h"
#include "play/path/path_warning_outline_controller.h"

namespace zv {
namespace {

// From back to front: border, outline, road, surface. Without a border the outline moves from
// behind the road (-1) to between the road and its surface (1).
constexpr int kBorderOrder = -2;
constexpr int kOutlineOverBorderOrder = -1;
constexpr int kPathOrder = 0;
constexpr int kOutlineWithoutBorderOrder = 1;
constexpr int kSubLineOrder = 2;

constexpr float kShortestTile = 0.0001f;
constexpr Color kUntexturedGrey{0.5f, 0.5f, 0.5f, 1};
/// A plain copy of a material keeps its texture's own proportions along the line.
constexpr LineMaterial PlainCopy(const Sprite* source) {
  // The zero repeat count makes AddLine hand the line a tile length of 0 instead of a computed
  // one.
  return {.mainTexture = source, .mainTextureScale = {0, 1}, .color = source ? Color{1, 1, 1, 1} : kUntexturedGrey};
}

constexpr float kShortestDottedStretch = 2;
constexpr int kFewestDotsPerStretch = 1;
constexpr int kMostDotsPerStretch = 3;
constexpr float kDotJitter = 0.3f;
constexpr float kDotScatterRadius = 0.8f;
/// The path's full length is its start again.
constexpr float kEndMargin = 0.001f;

constexpr float kPortalDepth = -0.05f;
constexpr float kShortestSqrDirection = 0.0001f;

void SpawnTunnelAt(const Template& source, Node& parent, const Sprite* sprite, Vec2 position, Vec2 outward,
                   std::string_view label) {
  Node& portal = source.Instantiate(parent).SetName(fmt::format("Tunnel_{}", label));
  portal.SetLocalPosition(Vec3(position, kPortalDepth));
  // Two end points that coincide give no usable angle, so the template's own rotation stays. The
  // threshold is a squared length: 0.0001 stands for a distance of 0.01.
  if (SqrLength(outward) > kShortestSqrDirection) portal.SetLocalRotation(AngleOf(outward));
  if (auto* renderer = portal.GetInChildren<SpriteRenderer>(true)) renderer->SetSprite(sprite);
}

}  // namespace

LineMaterial PathVisuals::MakeLineMaterial(const Sprite* source, float lineLength) const {
  return {.mainTexture = source,
          .mainTextureScale = {lineLength / std::max(pathTileWorldSize, kShortestTile), 1},
          .color = source ? kWhite : kUntexturedGrey};
}

LineRenderer& PathVisuals::AddLine(Node& node, const BakedPath& path, const LineMaterial& material, float width,
                                   int order) const {
  auto& line = node.Add<LineRenderer>();
  for (const Vec3& point : path.Positions()) line.points.emplace_back(point);
  line.loop = path.Type() == PathType::Loop;
  line.width = width;
  line.sprite = material.mainTexture;
  const float repeats = material.mainTextureScale.x;
  // Turns the repeat count back into a length: 12 units at 24 repeats give 0.5 again. A count of
  // zero, from PlainCopy or from a line without length, must not become a divisor.
  line.tileLength = repeats > 0 ? path.TotalLength() / repeats : 0;
  line.SetSortingOrder(order);
  line.SetColor(material.color);
  return line;
}

void PathVisuals::BuildPathVisual(const BakedPath& path, const BakedPath& rawPath, const ThemeRef& theme,
                                  float basePathWidth, float baseSubWidth) {
  LineMaterial road = MakeLineMaterial(pathMaterial, path.TotalLength());
  // Only the tiling is kept from the default look. The colour returns to white, or the grey of a
  // missing pathMaterial would tint the theme's texture.
  if (theme.path) road = {.mainTexture = theme.path, .mainTextureScale = road.mainTextureScale};
  _pathLR = AddLine(GetNode(), path, road, basePathWidth, kPathOrder);
  // The portals read the second and the second to last point, so a shorter path must stop here.
  // Its road line already exists, so PathLR is set even then.
  if (path.Positions().size() < 2) return;

  SpawnSubLine(path, theme, baseSubWidth);
  SpawnPathBorder(path, theme, basePathWidth);
  SpawnWarningOutline(path, theme, basePathWidth);
  SpawnDotsPath(path, rawPath, theme);
  // Nothing waits for the portals: the build returns while their template may still be loading.
  if (path.Type() == PathType::Tunnel) SpawnTunnelPortalsAsync(path.Positions(), theme.Tunnel).Forget();
}

void PathVisuals::BindPathBorderBackground(const Image* background) {
  // A call made before the border exists or before the image has a sprite is not remembered, so it
  // has to be repeated later.
  if (!_pathBorderLR || !background || !background->GetSprite()) return;
  _pathBorderLR->SetMaterial(std::make_shared<PathBorderMaterial>(*background));
}

void PathVisuals::ClearDotsPath() {
  for (const Ref<DotPath>& dot : _dotPaths) {
    // The dots are children of this node and would be destroyed along with it, which is why they
    // go back to the pool first.
    if (dot) PoolService::Despawn(ZizoVazaPoolKey::DotPath, dot->GetNode());
  }
  _dotPaths.clear();
}

// The surface falls back on the road's own look, not on the theme's road texture.
void PathVisuals::SpawnSubLine(const BakedPath& path, const ThemeRef& theme, float width) {
  // A rebuild takes the old surface away first. The list is already empty while the nodes are
  // destroyed, so SubLineRenderers shows no line that is going.
  for (const Ref<LineRenderer>& line : std::exchange(_arcOverlayLRs, {})) {
    if (line) line->GetNode().Destroy();
  }
  const LineMaterial surface = MakeLineMaterial(theme.Subpath ? theme.Subpath : pathMaterial, path.TotalLength());
  _arcOverlayLRs.emplace_back(AddLine(GetNode().AddChild("SubLine"), path, surface, width, kSubLineOrder));
}

void PathVisuals::SpawnPathBorder(const BakedPath& path, const ThemeRef& theme, float width) {
  // Cleared before the early return, so that after a change to a theme without a border,
  // BindPathBorderBackground finds nothing to bind.
  _pathBorderLR = nullptr;
  if (!theme.pathBorder) return;
  _pathBorderLR = AddLine(GetNode().AddChild("PathBorder"), path,
                          MakeLineMaterial(theme.pathBorder, path.TotalLength()), width, kBorderOrder);
}

// The outline takes the border's own look, without the background that the border shows through it; a theme
// without a border falls back on the common outline.
void PathVisuals::SpawnWarningOutline(const BakedPath& path, const ThemeRef& theme, float width) {
  _warningOutline = nullptr;
  Node& node = GetNode().AddChild("WarningOutline");
  const int order = theme.pathBorder ? kOutlineOverBorderOrder : kOutlineWithoutBorderOrder;
  const Sprite* look = theme.pathBorder ? theme.pathBorder : outlineSprite;
  LineRenderer& line = AddLine(node, path, PlainCopy(look), width, order);
  if (theme.pathBorder) line.SetMaterial(std::make_shared<PathBorderMaterial>());
  _warningOutline = node.Add<PathWarningOutlineController>();
  _warningOutline->Initialize(line);
}

void PathVisuals::SpawnDotsPath(const BakedPath& path, const BakedPath& rawPath, const ThemeRef& theme) {
  _dotPaths.clear();
  const std::vector<Vec3> spots = RandomService::GetPointsOnLongSegments(
      rawPath.Positions(), kShortestDottedStretch, kFewestDotsPerStretch, kMostDotsPerStretch, kDotJitter);
  for (const Vec3& spot : spots) {
    auto* dot = PoolService::Spawn<DotPath>(ZizoVazaPoolKey::DotPath);
    // When the pool gives no dot, the loop ends; the dots placed so far stay.
    if (!dot) return;

    // The raw path can leave the smoothed one at corners, so each spot is first moved to the
    // nearest distance along the drawn line. On a path 12 long the cap is 11.999, as 12 would
    // already be the start.
    const float distance = std::min(path.FindNearestDistance(spot), path.TotalLength() - kEndMargin);
    // The scatter follows the projection, so a dot may lie up to 0.8 from the line.
    const Vec2 position = RandomService::GetRandomInCircle(path.GetPositionAtDistance(distance), kDotScatterRadius);
    dot->sprites = {theme.dot_1, theme.dot_2};
    dot->GetNode().SetParent(GetNode());
    dot->Initialize(Vec3(position, 0));
    _dotPaths.emplace_back(dot);
  }
}

// The points come by value because the coroutine still needs them after its caller has returned
// and the path may be gone. The sprite is a bare pointer and must outlive the load.
Task<> PathVisuals::SpawnTunnelPortalsAsync(std::vector<Vec3> points, const Sprite* sprite) {
  const auto source = co_await AssetService::LoadAsync<Template>(TunnelAddressableKey);
  if (!source) {
    Log::Error(fmt::format("[ZizoVaza] The tunnel asset \"{}\" cannot be loaded.", TunnelAddressableKey));
    co_return;
  }
  // The component can be destroyed during the load, and GetNode must not be used after that.
  if (IsDestroyed()) co_return;

  // End point minus inner neighbour points away from the road: a path that starts at (0, 0) and
  // goes on to (1, 0) turns its start portal toward (-1, 0).
  SpawnTunnelAt(*source, GetNode(), sprite, points.front(), points.front() - points[1], "Start");
  SpawnTunnelAt(*source, GetNode(), sprite, points.back(), points.back() - points[points.size() - 2], "End");
}

}  // namespace zv
