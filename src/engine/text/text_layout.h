#pragma once

#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace zv {

class Batch;
struct Mesh;

/// A text set in a rectangle: shaped, broken into lines, shrunk to fit and aligned. Nothing is rasterised before it is
/// drawn.
class TextLayout {
 public:
  TextLayout(std::string_view text, const TextStyle& style, const Rect& rect);

  /// After shrinking.
  float FontSize() const { return _size; }
  Rect Bounds() const { return _bounds; }
  Rect CaretRect(std::size_t byteOffset) const;
  std::size_t CaretAt(Vec2 point) const;

  /// Draws the shadow, the outline and the letters, taking their colours and widths from `style`.
  void Emit(Batch& batch, const TextStyle& style) const;

 private:
  struct Character : MarkedCharacter {
    /// In ems of the style's size.
    float advance = 0;
    /// From the start of its line, in the same ems.
    float x = 0;
    std::size_t line = 0;
  };
  struct Line {
    /// A range of characters, with the blank or the break that ends it.
    std::size_t begin = 0;
    std::size_t end = 0;
    /// In ems of the style's size; trailing blanks do not count.
    float width = 0;
    float scale = 1;
    Rect rect;
    float baseline = 0;
  };
  /// One of the copies of the text that are drawn over each other.
  struct Pass {
    Vec2 offset;
    /// How far its edge lies outside the glyphs', in ems.
    float spread;
    Color color;
    bool takesMarkupColor;
    Color footTint = kWhite;
  };

  void Shape();
  void ShrinkToFit(const TextStyle& style, Vec2 room);
  /// False when a word had to be split.
  bool BreakLines(float maxWidth, bool wrap);
  Line SetLine(std::size_t begin, float maxWidth, bool wrap);
  Vec2 SizeInEms(float lineSpacing) const;
  void Align(const TextStyle& style, const Rect& rect);
  Vec2 Pen(const Character& character) const;

  void EmitPass(Batch& batch, const Pass& pass, bool bold) const;
  void AddRules(Mesh& mesh, const Character& character, Vec2 pen, Color color) const;

  /// The last one is a line break that stands for the end of the text.
  std::vector<Character> _characters;
  /// Their offsets are from their character's pen.
  std::vector<Font::ShapedGlyph> _glyphs;
  std::vector<Line> _lines;
  const Font& _font;
  float _size;
  Rect _bounds;
};

}  // namespace zv
