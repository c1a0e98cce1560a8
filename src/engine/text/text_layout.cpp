/*
 * Lays out styled text in a rectangle, answers where carets stand, and draws the result. The
 * constructor does all the layout, in a fixed order: parse, shape, shrink if asked, break into
 * lines, align. Advances and positions along a line are kept in ems of the style's size and
 * multiplied by `_size` only on the way out, so trying another size needs new line breaks but no
 * new shaping. The caret methods and Emit then only read the finished characters, glyphs and
 * lines.
 */
#include "engine/text/text_layout.h"

#include <string>

#include "engine/render/batch.h"
#include "engine/text/glyph_atlas.h"

namespace zv {
namespace {

// Each step halves the range of sizes, so ten narrow it to about a thousandth.
constexpr int kShrinkSteps = 10;
/// Of the style's size, for a style that sets no minimum.
constexpr float kSmallestShrink = 0.05f;
/// Keeps a text that was measured for its rectangle from wrapping or shrinking over a rounding error.
constexpr float kFitTolerance = 1.0005f;

// In ems.
constexpr float kWidestOutline = 0.2f;
// With the widest outline this makes 0.212 ems, which must stay below GlyphAtlas::kReach, 0.25, as
// the field holds nothing farther out.
constexpr float kBoldSpread = 0.012f;
constexpr float kItalicSlant = 0.2f;
constexpr float kStrikeHeight = 0.34f;
constexpr float kUnderlineHeight = -0.16f;
/// Rules are a dash, stretched, and squeezed by this much.
constexpr float kRuleThinning = 0.7f;

// Takes in control characters such as tab and newline besides the space.
bool IsBlank(char32_t code) { return code <= U' '; }

// The same fraction picks a point in the rectangle and the point of the text that is laid on it.
// Bottom is 0 because y goes up.
float Fraction(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1; }
float Fraction(TextVAlign align) { return align == TextVAlign::Bottom ? 0 : align == TextVAlign::Middle ? 0.5f : 1; }

/// Leaves off the margin of the field that a pass does not reach.
GlyphAtlas::Glyph Trimmed(const GlyphAtlas::Glyph& glyph, float margin) {
  // The margin as a share of the glyph's size, so that quad and texture shrink alike. A blank
  // glyph has no size to divide by and must be sorted out beforehand.
  const Vec2 fraction = margin / glyph.bounds.Size();
  return {{glyph.bounds.min + margin, glyph.bounds.max - margin},
          {glyph.uv.At(fraction), glyph.uv.At(1.0f - fraction)}};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& rect)
    : _font(style.font ? *style.font : Font::Default()), _size(style.size) {
  for (const MarkedCharacter& character : ParseRichText(text, style)) _characters.push_back({character});
  // A closing newline, so there is at least one character and one line, SetLine finds an end, and
  // a caret can stand behind the last letter.
  _characters.push_back({{U'\n', text.size(), {}}});
  Shape();
  if (style.shrinkToFit) ShrinkToFit(style, rect.Size());
  // Needed after shrinking too: the last size tried there may have been one that did not fit, and
  // its line breaks would remain.
  BreakLines(rect.Width() / _size, style.wrap);
  Align(style, rect);
}

// Gives each character its advance and collects the glyphs to draw. One code goes in for each
// character, so a glyph's character index holds for `_characters` as well. Blanks are shaped as
// spaces, so a tab is no empty box; newlines and carriage returns get no width.
void TextLayout::Shape() {
  std::u32string codes;
  for (const Character& character : _characters) codes += IsBlank(character.code) ? U' ' : character.code;
  for (Font::ShapedGlyph glyph : _font.Shape(codes)) {
    Character& character = _characters[glyph.character];
    if (character.code == U'\n' || character.code == U'\r') continue;
    // Several glyphs may belong to one character, so each is shifted by the advance gathered
    // before it. Offsets include the markup's scale from here on, which is why EmitPass multiplies
    // them by `_size` alone.
    glyph.offset = glyph.offset * character.markup.scale + Vec2(character.advance, 0);
    character.advance += glyph.advance * character.markup.scale;
    if (!IsBlank(character.code)) _glyphs.push_back(glyph);
  }
}

// Searches by halves for the largest size that fits. The lower bound is not tested, so a text that
// fits nowhere ends at the minimum. At size 40 with no minimum set, the search runs between 2 and
// 40.
void TextLayout::ShrinkToFit(const TextStyle& style, Vec2 room) {
  const auto fits = [&](float size) {
    // Breaks the lines anew as a side effect: SizeInEms below measures the lines just made. A
    // width or height of zero or less in `room` sets no limit.
    const bool wordsWhole = BreakLines(room.x / size, style.wrap);
    // The gap between lines need not fit above the first and below the last.
    const Vec2 needed = (SizeInEms(style.lineSpacing) - Vec2(0, style.lineSpacing - 1)) * size / kFitTolerance;
    return wordsWhole && (room.x <= 0 || needed.x <= room.x) && (room.y <= 0 || needed.y <= room.y);
  };
  if (fits(style.size)) return;
  float tooLarge = style.size;
  // The outer minimum keeps a `minSize` above the style's size from enlarging the text.
  _size = std::min(style.size, std::max(style.minSize, style.size * kSmallestShrink));
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (_size + tooLarge) / 2;
    (fits(middle) ? _size : tooLarge) = middle;
  }
}

// False when a line ends in the middle of a word, which ShrinkToFit takes as not fitting. A width
// of zero or less turns wrapping off.
bool TextLayout::BreakLines(float maxWidth, bool wrap) {
  bool wordsWhole = true;
  _lines.clear();
  for (std::size_t begin = 0; begin < _characters.size(); begin = _lines.back().end) {
    _lines.push_back(SetLine(begin, maxWidth, wrap && maxWidth > 0));
    wordsWhole &= IsBlank(_characters[_lines.back().end - 1].code);
  }
  return wordsWhole;
}

// Places characters from `begin` until a newline or an overflow, and returns the line with its end
// exclusive. With letters one em wide and room for four, "ab cd" overflows at the d: the line ends
// after the blank with width 2, and the next call places "cd" again.
TextLayout::Line TextLayout::SetLine(std::size_t begin, float maxWidth, bool wrap) {
  Line line{.begin = begin, .end = begin, .scale = _characters[begin].markup.scale};
  std::optional<Line> upToLastBlank;
  for (float x = 0;;) {
    Character& character = _characters[line.end];
    // An indent only moves a character to the right, never back over what is already placed.
    character.x = std::max(x, character.markup.indentEms + character.markup.indentFraction * maxWidth);
    character.line = _lines.size();
    x = character.x + character.advance;
    if (!IsBlank(character.code)) {
      // A character without an advance, such as an accent, does not overflow, so it is not parted
      // from its letter.
      const bool overflows = wrap && x > maxWidth * kFitTolerance && character.advance > 0;
      // The first character is kept however wide it is. Without that, the line would be empty and
      // BreakLines would never end.
      if (overflows && line.end > begin) return upToLastBlank.value_or(line);
      // Only visible characters widen the line, so blanks at its end neither force a break nor
      // disturb the alignment.
      line.width = x;
      line.scale = std::max(line.scale, character.markup.scale);
    }
    ++line.end;
    if (character.code == U'\n') return line;
    if (IsBlank(character.code)) upToLastBlank = line;
  }
}

Vec2 TextLayout::SizeInEms(float lineSpacing) const {
  Vec2 size(0);
  for (const Line& line : _lines) size = {std::max(size.x, line.width), size.y + line.scale * lineSpacing};
  return size;
}

void TextLayout::Align(const TextStyle& style, const Rect& rect) {
  const Vec2 size = SizeInEms(style.lineSpacing) * _size;
  const Vec2 fraction(Fraction(style.align), Fraction(style.verticalAlign));
  // In a rectangle from 0 to 100, a centred text 40 wide starts at 50 - 20 = 30.
  const Vec2 corner = rect.At(fraction) - size * fraction;
  _bounds = {corner, corner + size};
  float top = _bounds.max.y;
  for (Line& line : _lines) {
    const float width = line.width * _size;
    const float left = corner.x + (size.x - width) * fraction.x;
    line.rect = {{left, top - line.scale * style.lineSpacing * _size}, {left + width, top}};
    // Capitals and figures sit in the very middle of their line, as a label on a button should.
    line.baseline = line.rect.Center().y - _font.CapHeight() * line.scale * _size / 2;
    top = line.rect.min.y;
  }
}

// Where the character starts on its baseline. It needs the line rectangles that Align fills in.
Vec2 TextLayout::Pen(const Character& character) const {
  const Line& line = _lines[character.line];
  return {line.rect.min.x + character.x * _size, line.baseline};
}

// A rectangle without width, as high as the line. An offset inside a tag or a multi-byte character
// goes to the next character's start, and one past the end to the closing newline.
Rect TextLayout::CaretRect(std::size_t byteOffset) const {
  const auto next = std::ranges::lower_bound(_characters, byteOffset, {}, &Character::byteOffset);
  const Character& character = next == _characters.end() ? _characters.back() : *next;
  const Rect& line = _lines[character.line].rect;
  return {{Pen(character).x, line.min.y}, {Pen(character).x, line.max.y}};
}

std::size_t TextLayout::CaretAt(Vec2 point) const {
  // The last line is left out of the search and so serves as the answer for points below the text;
  // points above it get the first line.
  const auto line =
      std::find_if(_lines.begin(), _lines.end() - 1, [&](const Line& l) { return point.y >= l.rect.min.y; });
  const auto characters = std::span(_characters).subspan(line->begin, line->end - line->begin);
  // Backwards, so that of an accent and the letter after it, which start at one place, the letter wins.
  return std::min_element(characters.rbegin(), characters.rend(),
                          [&](const Character& a, const Character& b) {
                            return std::abs(Pen(a).x - point.x) < std::abs(Pen(b).x - point.x);
                          })
      ->byteOffset;
}

// Draws from back to front: shadow, outline, letters. Bold characters go in a batch of their own,
// because the field level that counts as the edge is set for a whole mesh.
void TextLayout::Emit(Batch& batch, const TextStyle& style) const {
  if (_size <= 0) return;
  const float outline = Clamp(style.outlineWidth / style.size, 0.0f, kWidestOutline);
  const bool anyBold =
      std::ranges::any_of(_characters, [](const Character& character) { return character.markup.bold; });
  const auto draw = [&](const Pass& pass) {
    EmitPass(batch, pass, false);
    if (anyBold) EmitPass(batch, pass, true);
  };
  // What lies under the letters fades sooner than they do, or it would show through and muddy them.
  const auto beneath = [&](Color color) { return color.WithAlpha(color.a * batch.Alpha() * style.color.a); };
  if (style.shadowOffset != Vec2(0))
    draw({style.shadowOffset * (_size / style.size), outline, beneath(style.shadowColor), false});
  if (outline > 0) draw({Vec2(0), outline, beneath(style.outlineColor), false});
  draw({Vec2(0), 0, style.color, true, style.footTint});
}

void TextLayout::EmitPass(Batch& batch, const Pass& pass, bool bold) const {
  const float spread = pass.spread + (bold ? kBoldSpread : 0);
  // How much of the field's margin can be cut away: all but the spread and one pixel for the soft
  // edge. At size 20 with pixels of size 1 and no spread, that is 0.25 - 0.05 = 0.2 ems.
  const float unreached = std::max(0.0f, GlyphAtlas::kReach - spread - batch.PixelSize() / _size);
  const auto colorOf = [&](const Markup& markup) {
    // A colour from markup replaces the style's but keeps its fading, as the two alphas are
    // multiplied. Shadow and outline passes ignore it.
    return pass.takesMarkupColor && markup.color ? markup.color->WithAlpha(markup.color->a * pass.color.a) : pass.color;
  };
  Mesh& mesh = batch.Scratch();
  for (const Font::ShapedGlyph& shaped : _glyphs) {
    const Character& character = _characters[shaped.character];
    const GlyphAtlas::Glyph& whole = GlyphAtlas::Get().Find(_font, shaped.id);
    if (character.markup.bold != bold || whole.bounds.IsEmpty()) continue;
    const auto [bounds, uv] = Trimmed(whole, unreached);
    const Vec2 pen = Pen(character) + shaped.offset * _size + pass.offset;
    const float em = _size * character.markup.scale;
    mesh.AddQuad({pen + bounds.min * em, pen + bounds.max * em}, uv, colorOf(character.markup));
    if (pass.footTint != kWhite) {
      // The last four vertices are the quad just added. The tint is full on the baseline and gone
      // one em above it.
      for (MeshVertex& corner : std::span(mesh.vertices).last(4))
        corner.color = corner.color * Lerp(pass.footTint, kWhite, (corner.position.y - pen.y) / em);
    }
    if (!character.markup.italic) continue;
    // Slants about the baseline: a corner 10 above it moves right by 2, and one below it moves
    // left.
    for (MeshVertex& corner : std::span(mesh.vertices).last(4))
      corner.position.x += (corner.position.y - pen.y) * kItalicSlant;
  }
  // Goes over characters, not glyphs, so that lines run on under and through the spaces.
  for (const Character& character : _characters) {
    const Markup& markup = character.markup;
    if (markup.bold != bold || !(markup.struck || markup.underlined)) continue;
    AddRules(mesh, character, Pen(character) + pass.offset, colorOf(markup));
  }
  // Spreading lowers the level taken as the edge: 0.1 ems turn 0.625 into 0.375, which the field
  // reaches that far outside the glyph.
  batch.DrawGlyphs(mesh, GlyphAtlas::kEdge - spread / GlyphAtlas::kFieldSpan, GlyphAtlas::kFieldSpan * _size);
}

// Both rules use the dash of the default face, whatever the text's own. Only its middle column is
// sampled across the whole width, so its ends do not show and the pieces of neighbouring
// characters join up.
void TextLayout::AddRules(Mesh& mesh, const Character& character, Vec2 pen, Color color) const {
  static const GlyphId kDash = Font::Default().Shape(U"-").front().id;
  const auto& [bounds, uv] = GlyphAtlas::Get().Find(Font::Default(), kDash);
  const float em = _size * character.markup.scale;
  // The advance already includes the markup's scale, so it takes `_size`, while the height takes
  // `em`.
  const Vec2 size(character.advance * _size, bounds.Height() * em * kRuleThinning);
  const auto addRule = [&](float height) {
    mesh.AddQuad(Rect::FromCenter(pen + Vec2(size.x / 2, height * em), size), {uv.At({0.5f, 0}), uv.At({0.5f, 1})},
                 color);
  };
  if (character.markup.struck) addRule(kStrikeHeight);
  if (character.markup.underlined) addRule(kUnderlineHeight);
}

}  // namespace zv
