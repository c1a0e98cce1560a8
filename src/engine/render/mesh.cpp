/*
 * Appends textured triangles for rectangles, sliced and tiled sprites and angular slices, and can
 * cut the result to a rectangle. New indices count from the vertices already there, so shapes can
 * follow one another in one mesh. Sprites come down to quads, while sectors and clipped triangles
 * become fans. Clipping rebuilds what the mesh holds at that moment, so shapes added later stay
 * whole.
 */
#include "engine/render/mesh.h"

#include <array>
#include <utility>

#include "engine/assets/sprite.h"

namespace zv {
namespace {

/// Beyond this many along a side, tiles are specks, and are made larger.
constexpr float kMaxTiles = 256;

/// A convex polygon: a triangle that has lost up to four corners.
struct Polygon {
  std::array<MeshVertex, 12> corners;
  int count = 0;

  /// The part on the side of `limit` that `sign` points to, along one axis.
  Polygon Cut(int axis, float limit, float sign) const {
    Polygon kept;
    // A cut adds at most one corner to a convex polygon, so four cuts make at most seven of a
    // triangle. One step may store two corners, hence the check for two places.
    for (int i = 0; i < count && kept.count + 2 <= std::ssize(corners); ++i) {
      const MeshVertex& a = corners[i];
      const MeshVertex& b = corners[(i + 1) % count];
      const float insideA = (a.position[axis] - limit) * sign;
      const float insideB = (b.position[axis] - limit) * sign;
      if (insideA >= 0) kept.corners[kept.count++] = a;
      if ((insideA >= 0) == (insideB >= 0)) continue;
      // The ends lie on different sides, so the divisor is not zero. From x = 0 to x = 4 with a
      // lower limit of 1, t is -1 / (-1 - 3) = 0.25.
      const float t = insideA / (insideA - insideB);
      kept.corners[kept.count++] = {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
    }
    return kept;
  }
};

// Takes all vertices from `hub` to the end, so it must run before others are appended. Hub 10 of
// 14 vertices gives 10, 11, 12 and 10, 12, 13; fewer than three give nothing.
void AddFan(Mesh& mesh, std::size_t hub) {
  for (auto i = static_cast<std::uint32_t>(hub + 1); i + 1 < mesh.vertices.size(); ++i) {
    mesh.indices.insert(mesh.indices.end(), {static_cast<std::uint32_t>(hub), i, i + 1});
  }
}

}  // namespace

Rect UvRect(const Sprite* sprite) {
  if (!sprite) return {{0, 1}, {1, 0}};
  return {{sprite->uvTopLeft.x, sprite->uvBottomRight.y}, {sprite->uvBottomRight.x, sprite->uvTopLeft.y}};
}

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.push_back({rect.min, uv.min, color});
  vertices.push_back({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color});
  vertices.push_back({rect.max, uv.max, color});
  vertices.push_back({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color});
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddSliced(const Sprite& sprite, const Rect& rect, float unit) {
  const Vec2 low(sprite.slice.left, sprite.slice.bottom);
  const Vec2 high(sprite.slice.right, sprite.slice.top);
  // Both ways alike, so that round corners stay round.
  for (int axis = 0; axis < 2; ++axis) {
    // Borders of 10 and 10 in a rect 10 wide bring the unit down to 0.5, which leaves the middle
    // column no width.
    if (const float borders = low[axis] + high[axis]; borders > 0) unit = std::min(unit, rect.Size()[axis] / borders);
  }
  const Rect uv = UvRect(&sprite);
  const Vec2 at[] = {rect.min, rect.min + low * unit, rect.max - high * unit, rect.max};
  const Vec2 uvAt[] = {uv.min, uv.At(low / sprite.size), uv.At(1.0f - high / sprite.size), uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      if (!cell.IsEmpty()) AddQuad(cell, {{uvAt[x].x, uvAt[y].y}, {uvAt[x + 1].x, uvAt[y + 1].y}});
    }
  }
}

void Mesh::AddTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, Vec2 offset) {
  if (rect.IsEmpty()) return;
  // This also keeps a tile size of zero out of the divisions below.
  tileSize = glm::max(tileSize, rect.Size() / kMaxTiles);
  const Rect uv = UvRect(&sprite);
  // An offset of 0.25 starts 0.75 of a tile before the corner, so a rect two tiles wide takes
  // three columns: 0.25, 1 and 0.75 of a tile.
  const Vec2 origin = rect.min - glm::fract(-offset) * tileSize;
  const Vec2 tiles = (rect.max - origin) / tileSize;
  for (int y = 0; y < CeilToInt(tiles.y); ++y) {
    for (int x = 0; x < CeilToInt(tiles.x); ++x) {
      const Rect tile{origin + Vec2(x, y) * tileSize, origin + Vec2(x + 1, y + 1) * tileSize};
      const Rect part = tile.Intersection(rect);
      AddQuad(part, {uv.At((part.min - tile.min) / tileSize), uv.At((part.max - tile.min) / tileSize)});
    }
  }
}

void Mesh::AddSector(const Rect& rect, const Rect& uv, float fromAngle, float toAngle) {
  constexpr float kQuarter = 90;
  if (fromAngle > toAngle) std::swap(fromAngle, toAngle);
  const auto addEdgePoint = [&](float angle) {
    const Vec2 direction = Rotated({1, 0}, angle);
    // The larger component becomes one half, which puts the point on the unit square's edge. So 45
    // degrees meets a corner whatever the rect's shape.
    const Vec2 fraction = 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    vertices.push_back({rect.At(fraction), uv.At(fraction)});
  };
  const std::size_t hub = vertices.size();
  vertices.push_back({rect.Center(), uv.Center()});
  addEdgePoint(fromAngle);
  // The first corner strictly past `fromAngle`: 0 gives 45, and 45 gives 135. Without corner
  // points the fan would cut straight across them.
  const float firstCorner = (std::floor(fromAngle / kQuarter - 0.5f) + 1.5f) * kQuarter;
  for (float corner = firstCorner; corner < toAngle; corner += kQuarter) addEdgePoint(corner);
  addEdgePoint(toAngle);
  AddFan(*this, hub);
}

void Mesh::Clip(const Rect& rect) {
  const Mesh whole = std::exchange(*this, {});
  for (std::size_t i = 0; i + 2 < whole.indices.size(); i += 3) {
    Polygon polygon;
    for (int corner = 0; corner < 3; ++corner)
      polygon.corners[polygon.count++] = whole.vertices[whole.indices[i + corner]];
    for (int axis = 0; axis < 2; ++axis) polygon = polygon.Cut(axis, rect.min[axis], 1).Cut(axis, rect.max[axis], -1);
    // A triangle wholly outside has no corners left here and adds nothing.
    const std::size_t hub = vertices.size();
    vertices.insert(vertices.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    AddFan(*this, hub);
  }
}

}  // namespace zv
