#include "engine/render/batch.h"

#include <glm/common.hpp>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_atlas.h"

namespace zv {
namespace {

constexpr int kGridColumns = 64;
constexpr int kGridRows = std::tuple_size_v<Batch::Coverage>;
constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr Texture::Levels kEveryLevel{0, Texture::kLastMipLevel};

// The value is clamped to [0, 1] first, so adding a half and dropping the fraction rounds it.
std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

/// A rectangle of grid cells.
struct Cells {
  int firstRow;
  int lastRow;
  std::uint64_t columns;

  bool Touches(const Batch::Coverage& coverage) const {
    for (int row = firstRow; row <= lastRow; ++row) {
      if (coverage[row] & columns) return true;
    }
    return false;
  }
  void Mark(Batch::Coverage& coverage) const {
    for (int row = firstRow; row <= lastRow; ++row) coverage[row] |= columns;
  }
};

Cells CellsUnder(Vec2 min, Vec2 max) {
  const auto cell = [](float at, int count) {
    return static_cast<int>(Clamp(at, 0.0f, static_cast<float>(count - 1)));
  };
  constexpr std::uint64_t kAll = ~std::uint64_t{0};
  const std::uint64_t columns =
      kAll << cell(min.x, kGridColumns) & kAll >> (kGridColumns - 1 - cell(max.x, kGridColumns));
  return {cell(min.y, kGridRows), cell(max.y, kGridRows), columns};
}

/// The mipmap level that the sprite shader reads where a pixel spans so many texels: its bias of half a level keeps
/// the full size up to two.
int LevelRead(float texelsPerPixel) {
  // Each level further down doubles the span, up to the last.
  int level = 0;
  for (float upTo = 2; level < Texture::kLastMipLevel && texelsPerPixel > upTo; upTo *= 2) ++level;
  return level;
}

/// The levels that the triangles show. A device may measure a pixel's span in texels a little differently, along a
/// slant most of all, so the range reaches as far as any way of measuring it could, and a little further. A triangle
/// that lays the texture's rows along the screen's rows or columns has but the one measure, which only rounding moves.
Texture::Levels LevelsShown(std::span<const Batch::Vertex> placed, std::span<const std::uint32_t> indices,
                            Vec2 textureSize) {
  constexpr float kMargin = 1.05f;
  constexpr float kRounding = 1.001f;
  // Of a texel, along a pixel's side: less than that across it, and the texture's rows lie along the screen's.
  constexpr float kAcross = 1e-4f;
  constexpr float kLeastArea = 1e-6f;
  Texture::Levels shown = Texture::kNoLevels;
  for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
    const Batch::Vertex& a = placed[indices[at]];
    const Batch::Vertex& b = placed[indices[at + 1]];
    const Batch::Vertex& c = placed[indices[at + 2]];
    const Vec2 p1 = b.position - a.position;
    const Vec2 p2 = c.position - a.position;
    const float area = p1.x * p2.y - p1.y * p2.x;
    if (std::abs(area) < kLeastArea) continue;
    const Vec2 t1 = (b.uv - a.uv) * textureSize;
    const Vec2 t2 = (c.uv - a.uv) * textureSize;
    // The texels along one pixel to the right, and along one pixel up.
    const Vec2 alongX = (t1 * p2.y - t2 * p1.y) / area;
    const Vec2 alongY = (t2 * p1.x - t1 * p2.x) / area;
    const Vec2 largest = glm::max(glm::abs(alongX), glm::abs(alongY));
    const bool upright = (std::abs(alongX.y) < kAcross && std::abs(alongY.x) < kAcross) ||
                         (std::abs(alongX.x) < kAcross && std::abs(alongY.y) < kAcross);
    const float margin = upright ? kRounding : kMargin;
    const float most = std::sqrt(std::max(glm::dot(alongX, alongX), glm::dot(alongY, alongY)));
    shown = shown.Joined({LevelRead(std::max(largest.x, largest.y) / margin), LevelRead(most * margin)});
  }
  return shown;
}

}  // namespace

void Batch::Begin(const Camera& camera) {
  const float scale = camera.PixelsPerUnit();
  _worldToScreen = {{scale, 0}, {0, scale}, 1, Vec3(camera.WorldToScreen(Vec2(0)), 0)};
  _screen = {Vec2(0), camera.ScreenSize()};
  _cellsPerPixel = Vec2(kGridColumns, kGridRows) / camera.ScreenSize();
  _vertices.clear();
  _callCount = 0;
  GlyphAtlas::Get().ClearIfFull();
}

void Batch::Add(const Drawable& drawable, const DrawState& state) {
  _tint = drawable.GetColor().WithAlpha(drawable.Alpha() * state.alpha);
  _clip = {_worldToScreen.Point(state.clip.min), _worldToScreen.Point(state.clip.max)};
  if (_tint.a <= 0 || _clip.IsEmpty()) return;
  _grey = Clamp01(std::max(drawable.Grey(), state.grey));
  _blend = drawable.Blend();
  _material = drawable.GetMaterial() ? drawable.GetMaterial().get() : state.material;
  SetTransform(drawable.GetNode().WorldTransform());
  drawable.Emit(*this);
}

void Batch::SetTransform(const Affine& toWorld) { _toScreen = _worldToScreen * toWorld; }

float Batch::PixelSize() const {
  constexpr float kLeastArea = 1e-12f;
  return 1 / std::sqrt(std::max(std::abs(_toScreen.Determinant()), kLeastArea));
}

Mesh& Batch::Scratch() {
  _scratch.Clear();
  return _scratch;
}

void Batch::DrawSprite(const Sprite* sprite, const Rect& rect, Color color) {
  const Rect uv = UvRect(sprite);
  const MeshVertex corners[] = {{rect.min, uv.min, color},
                                {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                                {rect.max, uv.max, color},
                                {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}};
  Submit({sprite ? sprite->texture : nullptr, _material}, corners, kQuadIndices, {_grey, 0}, true);
}

void Batch::DrawMesh(const Texture* texture, const Mesh& mesh) {
  const auto isVertex = [&](std::uint32_t index) { return index < mesh.vertices.size(); };
  if (mesh.indices.size() % 3 != 0 || !std::ranges::all_of(mesh.indices, isVertex)) {
    throw std::out_of_range("a mesh's indices do not make triangles of its vertices");
  }
  Submit({texture, _material}, mesh.vertices, mesh.indices, {_grey, 0});
}

void Batch::DrawGlyphs(const Mesh& mesh, float edge, float fieldSpan) {
  // The edge is one pixel soft, but in tiny text it must still fade out before the field does.
  const float sharpness = std::max(fieldSpan / PixelSize(), 0.5f / edge);
  Submit({.glyphs = true}, mesh.vertices, mesh.indices, {sharpness, 0.5f - edge * sharpness});
}

void Batch::Submit(Kind kind, std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                   Vec2 shading, bool quad) {
  if (indices.empty()) return;
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  const Rect bounds = Append(vertices, _toScreen, kind.glyphs, shading);
  const Rect visible = bounds.Intersection(_clip).Intersection(_screen);
  if (visible.IsEmpty()) return _vertices.resize(first);
  // Once a texture keeps every level, no draw can change what it keeps.
  if (const Texture* texture = kind.texture;
      texture && !kind.glyphs && (texture->GetCut() || texture->LevelsToKeep() != kEveryLevel)) {
    // A quad's two halves map the texture alike.
    const auto measured = indices.first(quad ? 3 : indices.size());
    const Texture::Levels shown =
        LevelsShown(std::span(_vertices).subspan(first), measured, Vec2(texture->UvWidth(), texture->UvHeight()));
    // Only the page that a cut was cut from falls to the same side of an edge between levels as it always has, and
    // has the levels that the cut lacks.
    if (const auto& cut = texture->GetCut(); cut && (shown.first != shown.last || shown.last > cut->LastLevel())) {
      kind.texture = texture = cut->from;
    }
    texture->ShowLevels(shown);
  }

  // Cutting the shapes, not the pixels, lets clipped and unclipped ones share a call.
  if (!_clip.Contains(bounds.min) || !_clip.Contains(bounds.max)) {
    _clipped.vertices.assign(vertices.begin(), vertices.end());
    _clipped.indices.assign(indices.begin(), indices.end());
    for (MeshVertex& vertex : _clipped.vertices) vertex.position = _toScreen.Point(vertex.position);
    _clipped.Clip(_clip);
    _vertices.resize(first);
    Append(_clipped.vertices, Affine{}, kind.glyphs, shading);
    indices = _clipped.indices;
  }
  std::vector<std::uint32_t>& placed = Place(kind, visible).indices;
  for (const std::uint32_t index : indices) placed.push_back(first + index);
}

Rect Batch::Append(std::span<const MeshVertex> vertices, const Affine& toScreen, bool glyphs, Vec2 shading) {
  Rect bounds{Vec2(DrawState::kFar), Vec2(-DrawState::kFar)};
  const Color* color = nullptr;
  std::array<std::uint8_t, 4> packed{};
  _vertices.resize(_vertices.size() + vertices.size());
  // Field by field and in place, which is much faster here than pushing whole vertices.
  Vertex* out = _vertices.data() + _vertices.size() - vertices.size();
  for (const MeshVertex& vertex : vertices) {
    if (!color || *color != vertex.color) packed = Pack(vertex.color, glyphs);
    color = &vertex.color;
    const Vec2 position = toScreen.Point(vertex.position);
    bounds = bounds.Including(position);
    out->position = position;
    out->uv = vertex.uv;
    out->color = packed;
    out->shading = shading;
    ++out;
  }
  return bounds;
}

std::array<std::uint8_t, 4> Batch::Pack(Color color, bool glyphs) const {
  color = color * _tint;
  if (glyphs && _grey > 0) {
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    color = Lerp(color, Color{luma, luma, luma, color.a}, _grey);
  }
  const float alpha = Clamp01(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(_blend == BlendMode::Additive ? 0 : alpha)};
}

Batch::Call& Batch::Place(Kind kind, const Rect& bounds) {
  const Cells cells = CellsUnder(bounds.min * _cellsPerPixel, bounds.max * _cellsPerPixel);
  Call* home = nullptr;
  for (std::size_t i = _callCount; i-- > 0;) {
    if (_calls[i].kind == kind) home = &_calls[i];
    if (cells.Touches(_calls[i].coverage)) break;
  }
  if (!home) {
    if (_callCount == _calls.size()) _calls.emplace_back();
    home = &_calls[_callCount++];
    home->kind = kind;
    home->indices.clear();
    home->coverage = {};
  }
  cells.Mark(home->coverage);
  return *home;
}

}  // namespace zv
