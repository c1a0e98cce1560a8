#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/text/font.h"

namespace zv {

/// The fonts' glyphs as signed distance fields, each made when it is first drawn. One field serves every size,
/// and outlines too: it reads `kEdge` on the glyph's edge, and falls by 1 over `kFieldSpan` ems away from it.
class GlyphAtlas {
 public:
  static constexpr int kSide = 2048;
  static constexpr float kPixelsPerEm = 64;
  /// How far outside a glyph its field goes, in ems.
  static constexpr float kReach = 0.25f;
  static constexpr float kFieldSpan = 0.4f;
  static constexpr float kEdge = kReach / kFieldSpan;

  struct Glyph {
    /// In ems from the pen, with `kReach` all round. Empty for a blank.
    Rect bounds;
    Rect uv;
  };

  static GlyphAtlas& Get();

  /// A glyph that finds no room is blank until the next `ClearIfFull`.
  const Glyph& Find(const Font& font, GlyphId id);
  /// For the start of a frame: once the atlas has run out of room, it starts afresh with what is then on the screen.
  void ClearIfFull();

  /// The rows in use, a byte for each pixel.
  std::span<const std::uint8_t> Pixels() const { return _pixels; }
  /// Goes up whenever the pixels change.
  int Revision() const { return _revision; }

 private:
  Glyph Add(std::vector<Font::Segment> outline);

  std::unordered_map<const Font*, std::unordered_map<GlyphId, Glyph>> _glyphs;
  std::vector<std::uint8_t> _pixels;
  int _shelfX = 0;
  int _shelfY = 0;
  int _revision = 0;
  bool _full = false;
};

}  // namespace zv
