#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

struct hb_font_t;

namespace zv {

using GlyphId = std::uint32_t;

/// A type face. All its measures are in ems, y up from the baseline.
class Font {
 public:
  struct ShapedGlyph {
    GlyphId id;
    /// The index of the first character that it stands for.
    std::size_t character;
    float advance;
    Vec2 offset;
  };
  struct Segment {
    Vec2 from;
    Vec2 to;
  };

  /// The game's face, loaded on first use.
  static const Font& Default();
  /// The face in that file of content/fonts, which stays loaded. Null for an empty name, and for a file that is no
  /// font, which is logged.
  static const Font* Find(const std::string& fileName);

  /// Throws std::runtime_error when the file is no font.
  explicit Font(const std::filesystem::path& file);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  /// Kerns the text and attaches its accents, left to right. The arrows "\u2192" and "\u2190", the crosses
  /// "\u2716", "\u2717", "\u2718" and the ticks "\u2714", "\u2713" are drawn by the engine where the face lacks them.
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
  /// A glyph's closed contours, with their curves flattened.
  std::vector<Segment> Outline(GlyphId glyph) const;
  float CapHeight() const { return _capHeight; }

 private:
  hb_font_t* _font;
  float _emsPerUnit;
  float _capHeight;
};

}  // namespace zv
