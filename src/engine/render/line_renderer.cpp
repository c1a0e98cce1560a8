/*
 * Turns a line's points into a textured band in world space and draws it. `Emit` keeps the mesh
 * until the points, or anything else that shapes it, change. `BuildMesh` takes the points to the
 * world and drops repeated ones, `MakeRibs` lays cross-sections along the path, and `Band` joins
 * them into triangles, starting afresh wherever a tile of the texture ends.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/batch.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

/// The largest turn, in degrees, between two ribs of a round join or cap.
constexpr float kRoundStep = 15;
// Bounds the cuts, and so the vertices, when a tile is tiny beside the line.
constexpr float kMaxTiles = 4096;
// Points no farther apart than this, in world units, count as one. It is also the floor for a
// join's cosine.
constexpr float kLeastSegment = 1e-5f;

/// One cross-section of the band.
struct Rib {
  Vec2 left;
  Vec2 right;
  /// From the start of the line.
  float distance;
};

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

// Adds the ribs at a corner. The inner edge stays at the mitre while the outer one sweeps an arc,
// all at one distance, so the texture does not advance round the corner.
void AddJoin(std::vector<Rib>& ribs, Vec2 point, Vec2 in, Vec2 out, float radius, float distance) {
  const float turn = DeltaAngle(AngleOf(in), AngleOf(out));
  const Vec2 normal = LeftOf(Normalized(in));
  // The mitre is longer than the radius by 1 / cos(turn / 2), about 1.41 for a right angle. At a
  // full reversal the cosine is 0, hence the floor.
  const float halfCosine = std::max(std::cos(turn * kDegToRad / 2), kLeastSegment);
  // On the inside of a hairpin the edges would meet far beyond the segments' ends.
  const float longestMitre = std::hypot(radius, std::min(glm::length(in), glm::length(out)));
  const Vec2 mitre = Rotated(normal, turn / 2) * std::min(radius / halfCosine, longestMitre);
  // Up to 15 degrees the mitre sticks out by less than 1% of the radius, so one rib will do.
  if (std::abs(turn) <= kRoundStep) return ribs.push_back({point + mitre, point - mitre, distance});
  // A turn of 90 degrees takes 6 steps, and so 7 ribs.
  const int steps = CeilToInt(std::abs(turn) / kRoundStep);
  for (int step = 0; step <= steps; ++step) {
    const Vec2 arc = Rotated(normal, turn * static_cast<float>(step) / static_cast<float>(steps)) * radius;
    ribs.push_back(turn > 0 ? Rib{point + mitre, point - arc, distance} : Rib{point + arc, point - mitre, distance});
  }
}

/// The ribs between two angles of a half circle: 0 is across `point`, and 90 the tip ahead of it.
void AddCap(std::vector<Rib>& ribs, Vec2 point, Vec2 along, float radius, float distance, float from, float to) {
  const Vec2 direction = Normalized(along);
  // A start cap runs from -90 to 0 and an end cap from 0 to 90, so both include the full-width rib
  // at the point itself. A flat cap is that rib alone.
  for (float angle = from; angle <= to; angle += kRoundStep) {
    const Vec2 offset = Rotated({radius, 0}, angle);
    const Vec2 middle = point + direction * offset.y;
    ribs.push_back({middle + LeftOf(direction) * offset.x, middle - LeftOf(direction) * offset.x, distance});
  }
}

// Needs at least two points, with no neighbours that coincide, or a direction would have no
// length.
std::vector<Rib> MakeRibs(const std::vector<Vec2>& path, float radius, bool loop, bool roundCaps) {
  const std::size_t count = path.size();
  const float capAngle = roundCaps ? 90 : 0;
  std::vector<Rib> ribs;
  float distance = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 in = path[i] - path[(i + count - 1) % count];
    const Vec2 out = path[(i + 1) % count] - path[i];
    if (!loop && i == 0) {
      AddCap(ribs, path[i], out, radius, distance, -capAngle, 0);
    } else if (!loop && i == count - 1) {
      AddCap(ribs, path[i], in, radius, distance, 0, capAngle);
    } else {
      AddJoin(ribs, path[i], in, out, radius, distance);
    }
    // After the last point of an open line this adds the way back to the start, but no rib reads
    // it any more.
    distance += glm::length(out);
  }
  // Repeats the first rib at the full length, so the texture runs on to the seam: a unit square
  // closes at 4, not 0.
  if (loop) ribs.push_back({ribs.front().left, ribs.front().right, distance});
  return ribs;
}

/// Joins ribs into a band whose edges fade out over one pixel.
struct Band {
  static constexpr std::uint32_t kRibVertices = 4;

  Mesh& mesh;
  Rect uv;
  float pixel;

  // `joined` links this rib to the four vertices added just before it, so the first rib of a band
  // must pass false.
  void Add(Vec2 left, Vec2 right, float alongTile, bool joined) const {
    // The fade reaches half a pixel to either side of the true edge, which keeps the line's
    // apparent width.
    const Vec2 fringe = Normalized(left - right) * (pixel / 2);
    const Vec2 top = uv.At({alongTile, 1});
    const Vec2 bottom = uv.At({alongTile, 0});
    const Color clear = kWhite.WithAlpha(0);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {{left + fringe, top, clear},
                                               {left - fringe, top, kWhite},
                                               {right + fringe, bottom, kWhite},
                                               {right - fringe, bottom, clear}});
    // Four vertices a rib make three strips: a fading edge, the solid middle and the other fading
    // edge.
    for (std::uint32_t i = first; joined && i + 1 < first + kRibVertices; ++i) {
      const std::uint32_t before = i - kRibVertices;
      mesh.indices.insert(mesh.indices.end(), {before, i, i + 1, before, i + 1, before + 1});
    }
  }
};

}  // namespace

float LineRenderer::TileCount(float worldLength, float worldScale) const {
  if (!sprite || textureMode == LineTextureMode::Stretch) return 1;
  const float tile = tileLength > 0 ? tileLength * worldScale : width * sprite->size.x / sprite->size.y;
  const float tiles = Clamp(worldLength / tile, 0.0f, kMaxTiles);
  // A loop takes whole tiles so that the pattern meets itself at the seam: 7.4 becomes 7.
  return loop ? std::max(1.0f, std::round(tiles)) : tiles;
}

void LineRenderer::Emit(Batch& batch) const {
  const Affine toWorld = useWorldSpace ? Affine{} : GetNode().WorldTransform();
  // The mesh is in world space. This must come before `PixelSize`, which measures in the current
  // space.
  batch.SetTransform({});
  const Look look{toWorld.xAxis, toWorld.yAxis, toWorld.origin, loop,          roundCaps,        width,
                  sprite,        textureMode,   tileLength,     textureOffset, batch.PixelSize()};
  // Colour is not compared, because the batch applies it to the finished mesh.
  if (look != _meshLook || points != _meshPoints) {
    BuildMesh(toWorld, batch.PixelSize());
    _meshLook = look;
    _meshPoints = points;
  }
  batch.DrawMesh(sprite ? sprite->texture : nullptr, _mesh);
}

void LineRenderer::BuildMesh(const Affine& toWorld, float pixel) const {
  _mesh.Clear();
  std::vector<Vec2> path;
  for (const Vec2 point : points) {
    const Vec2 world = toWorld.Point(point);
    if (path.empty() || glm::distance(world, path.back()) > kLeastSegment) path.push_back(world);
  }
  // A closed path may repeat its first point at the end: a square given as five points keeps four.
  if (loop && path.size() > 1 && glm::distance(path.front(), path.back()) <= kLeastSegment) path.pop_back();
  if (path.size() < 2 || width <= 0) return;

  const std::vector<Rib> ribs = MakeRibs(path, width / 2, loop, roundCaps);
  const float length = ribs.back().distance;
  // The root of the determinant is an average scale: 2 by 8 gives 4.
  const float tiles = TileCount(length, std::sqrt(std::abs(toWorld.Determinant())));
  // Wrapping the offset puts the start within the first tile: 2.25 begins at 0.25.
  const auto tilesAt = [&](const Rib& rib) { return Repeat(textureOffset, 1) + rib.distance / length * tiles; };

  const Band band{_mesh, UvRect(sprite), pixel};
  // A sprite on an atlas cannot wrap round, so the band is cut wherever a tile ends.
  float tile = 0;
  for (std::size_t i = 0; i < ribs.size(); ++i) {
    const Rib& rib = ribs[i];
    // From offset 0, a band of 2.5 tiles is cut at 1 and 2, and its last rib reads 0.5. A rib
    // exactly on a tile's end reads 1 and opens no new tile.
    for (; i > 0 && tilesAt(rib) > tile + 1; ++tile) {
      const Rib& before = ribs[i - 1];
      const float t = InverseLerp(tilesAt(before), tilesAt(rib), tile + 1);
      // The cut is added twice in one place: first as the end of the old tile, then unjoined as
      // the start of the next.
      band.Add(Lerp(before.left, rib.left, t), Lerp(before.right, rib.right, t), 1, true);
      band.Add(Lerp(before.left, rib.left, t), Lerp(before.right, rib.right, t), 0, false);
    }
    band.Add(rib.left, rib.right, tilesAt(rib) - tile, i > 0);
  }
}

// The built mesh is not copied, as it can be made again from these settings.
void LineRenderer::CloneTo(Node& node) const {
  auto& copy = node.Add<LineRenderer>();
  CopyLookTo(copy);
  copy.points = points;
  copy.useWorldSpace = useWorldSpace;
  copy.loop = loop;
  copy.roundCaps = roundCaps;
  copy.width = width;
  copy.sprite = sprite;
  copy.textureMode = textureMode;
  copy.tileLength = tileLength;
  copy.textureOffset = textureOffset;
}

}  // namespace zv
