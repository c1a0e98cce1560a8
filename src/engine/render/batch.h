#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace zv {

class Camera;
class Texture;

/// One frame's geometry, gathered into few draw calls. It needs no graphics context.
///
/// A shape joins the earliest call of its kind that nothing it overlaps is drawn after. The picture is the one that
/// drawing in order would give, yet twenty buttons, each with an icon and a label, take three calls.
class Batch {
 public:
  struct Vertex {
    /// In pixels.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied. An additive colour has no alpha.
    std::array<std::uint8_t, 4> color;
    /// For a sprite, x is its greyness; for a glyph, coverage is `distance * x + y`.
    Vec2 shading;
  };
  /// What the shapes of one call have in common.
  struct Kind {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    bool glyphs = false;

    bool operator==(const Kind&) const = default;
  };
  /// The cells of a coarse grid over the screen, a bit for each.
  using Coverage = std::array<std::uint64_t, 128>;
  struct Call {
    Kind kind;
    std::vector<std::uint32_t> indices;
    Coverage coverage{};
  };

  // For a drawable's `Emit`. Colours are straight, and multiply the drawable's own.

  /// Takes the shapes that follow from another space than the node's to the world: a bone's, or `Affine{}` for shapes
  /// that are in world space already.
  void SetTransform(const Affine& toWorld);
  /// Overrides the drawable's blend mode for the shapes that follow.
  void SetBlend(BlendMode blend) { _blend = blend; }
  /// Stretches a sprite over `rect`. Null draws the plain colour.
  void DrawSprite(const Sprite* sprite, const Rect& rect, Color color = kWhite);
  /// A null texture draws the plain colours.
  void DrawMesh(const Texture* texture, const Mesh& mesh);
  /// Draws a mesh on the glyph atlas, with its edge where the distance field reads `edge`. `fieldSpan` is the length,
  /// in the mesh's space, over which the field goes from 0 to 1.
  void DrawGlyphs(const Mesh& mesh, float edge, float fieldSpan);
  /// An empty mesh to build in, which saves allocating one. It is good until the next call of this function.
  Mesh& Scratch();
  /// How long a screen pixel is in the current space.
  float PixelSize() const;
  /// The drawable's alpha, with that of the groups around it.
  float Alpha() const { return _tint.a; }

  // For the renderer.

  void Begin(const Camera& camera);
  void Add(const Drawable& drawable, const DrawState& state);
  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const Call> Calls() const { return {_calls.data(), _callCount}; }

 private:
  /// A quad is a parallelogram: its halves map the texture alike.
  void Submit(Kind kind, std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices, Vec2 shading,
              bool quad = false);
  Rect Append(std::span<const MeshVertex> vertices, const Affine& toScreen, bool glyphs, Vec2 shading);
  std::array<std::uint8_t, 4> Pack(Color color, bool glyphs) const;
  Call& Place(Kind kind, const Rect& bounds);

  Affine _worldToScreen;
  Rect _screen;
  Vec2 _cellsPerPixel{0};
  std::vector<Vertex> _vertices;
  /// Those beyond the count only keep their memory for the next frame.
  std::vector<Call> _calls;
  std::size_t _callCount = 0;
  Mesh _scratch;
  Mesh _clipped;

  Affine _toScreen;
  Rect _clip;
  Color _tint;
  float _grey = 0;
  BlendMode _blend = BlendMode::Normal;
  const Material* _material = nullptr;
};

}  // namespace zv
