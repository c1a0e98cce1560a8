/*
 * Turns glyph outlines into signed distance fields and packs them into one square atlas. Find
 * looks a glyph up by font and id and calls Add for a new one, which measures the outline, takes
 * room on the current shelf and lets a DistanceField fill the pixels. Shelves run left to right
 * and stack by rising row, and the pixel vector grows only as far as they reach. When a glyph
 * finds no room, a flag is set that ClearIfFull acts on later.
 */
#include "engine/text/glyph_atlas.h"

#include <utility>

#include "engine/base/process_state.h"

namespace zv {
namespace {

// 0.25 ems at 64 pixels each make 16 pixels of reach; the span below is 25.6 pixels.
constexpr float kReachPixels = GlyphAtlas::kReach * GlyphAtlas::kPixelsPerEm;
constexpr float kSpanPixels = GlyphAtlas::kFieldSpan * GlyphAtlas::kPixelsPerEm;

/// The distances from a grid of pixels to an outline, whose coordinates have the pixels' centres on whole numbers.
class DistanceField {
 public:
  // Distances start at the reach, squared, which serves as the cap: pixels farther away than that
  // are never measured.
  DistanceField(int width, int height, std::span<const Font::Segment> outline)
      : _width(width),
        _height(height),
        _squared(static_cast<std::size_t>(width) * height, kReachPixels * kReachPixels),
        _crossings(static_cast<std::size_t>(width) * height) {
    for (const Font::Segment& segment : outline) {
      Measure(segment);
      Cross(segment);
    }
  }

  // Sums the crossings from the left, so a pixel is inside where the winding is not zero, and
  // overlapping contours merge. The edge is stored as 0.625 × 255, or 159; 16 pixels outside gives
  // 0, and 9.6 pixels inside already gives 255.
  void WriteRow(int y, std::uint8_t* out) const {
    int winding = 0;
    for (int x = 0; x < _width; ++x) {
      winding += _crossings[y * _width + x];
      const float inside = std::sqrt(_squared[y * _width + x]) * (winding != 0 ? 1.0f : -1.0f);
      // Clamped first, so adding a half and dropping the fraction rounds it.
      const float level = 255 * Clamp01(GlyphAtlas::kEdge + inside / kSpanPixels);
      out[x] = static_cast<std::uint8_t>(level + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    }
  }

 private:
  void Measure(const Font::Segment& segment) {
    const Vec2 along = segment.to - segment.from;
    const float squaredLength = SqrLength(along);
    // A segment without length would divide by zero below, and its neighbours cover its point.
    if (squaredLength == 0) return;
    const Vec2 low = glm::min(segment.from, segment.to) - kReachPixels;
    const Vec2 high = glm::max(segment.from, segment.to) + kReachPixels;
    const int left = std::max(0, CeilToInt(low.x));
    const int right = std::min(_width, CeilToInt(high.x));
    for (int y = std::max(0, CeilToInt(low.y)); y < std::min(_height, CeilToInt(high.y)); ++y) {
      float* row = &_squared[static_cast<std::size_t>(y) * _width];
      // Plain arithmetic, because this loop is all the cost of a new glyph, in unoptimised builds too.
      for (int x = left; x < right; ++x) {
        float dx = static_cast<float>(x) - segment.from.x;
        float dy = static_cast<float>(y) - segment.from.y;
        float t = (dx * along.x + dy * along.y) / squaredLength;
        // Held to the segment's ends, so that beyond them the distance is to the end point and not
        // to the endless line.
        t = t < 0 ? 0 : t > 1 ? 1 : t;
        dx -= along.x * t;
        dy -= along.y * t;
        if (const float squared = dx * dx + dy * dy; squared < row[x]) row[x] = squared;
      }
    }
  }

  /// Notes, for each row that the segment passes, the first pixel to its right.
  void Cross(const Font::Segment& segment) {
    const auto [from, to] = segment;
    // Takes in the lower end and leaves out the upper: a segment from y = 2 to y = 5 counts in
    // rows 2, 3 and 4. So a corner shared by two segments is not counted twice, and a level
    // segment counts nowhere.
    for (int y = CeilToInt(std::min(from.y, to.y)); y < CeilToInt(std::max(from.y, to.y)); ++y) {
      const int x = CeilToInt(Lerp(from.x, to.x, InverseLerp(from.y, to.y, static_cast<float>(y))));
      _crossings[y * _width + x] += to.y > from.y ? 1 : -1;
    }
  }

  int _width;
  int _height;
  std::vector<float> _squared;
  std::vector<int> _crossings;
};

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
  static const Owned<GlyphAtlas> atlas;
  return *atlas;
}

// Blank results are stored too, so a glyph that found no room is not tried again until the atlas
// is cleared. The reference holds until then, since the map's nodes do not move when it grows.
const GlyphAtlas::Glyph& GlyphAtlas::Find(const Font& font, GlyphId id) {
  auto& glyphs = _glyphs[&font];
  if (const auto found = glyphs.find(id); found != glyphs.end()) return found->second;
  return glyphs[id] = Add(font.Outline(id));
}

void GlyphAtlas::ClearIfFull() {
  if (!std::exchange(_full, false)) return;
  _glyphs.clear();
  _pixels.clear();
  _shelfX = _shelfY = 0;
}

GlyphAtlas::Glyph GlyphAtlas::Add(std::vector<Font::Segment> outline) {
  if (outline.empty()) return {};
  Rect ink{outline.front().from, outline.front().from};
  // End points suffice, because in a closed contour each start is another segment's end.
  for (const Font::Segment& segment : outline) ink = ink.Including(segment.to);
  const Vec2 low = glm::floor(ink.min * kPixelsPerEm - kReachPixels);
  const Vec2 high = glm::ceil(ink.max * kPixelsPerEm + kReachPixels);
  // Pixel centres lie on both borders, hence the one more. Ink from 0 to 0.5 ems spans -16 to 48,
  // which takes 65 pixels.
  const int width = RoundToInt(high.x - low.x) + 1;
  const int height = RoundToInt(high.y - low.y) + 1;

  if (_shelfX + width > kSide) {
    _shelfX = 0;
    // The vector ends at the foot of the tallest glyph so far, which is where the next shelf can
    // begin.
    _shelfY = static_cast<int>(_pixels.size() / kSide);
  }
  if (_shelfY + height > kSide) {
    _full = true;
    return {};
  }
  // Rows have a fixed width, so growing keeps the pixels in place.
  _pixels.resize(std::max<std::size_t>(_pixels.size(), static_cast<std::size_t>(_shelfY + height) * kSide));

  for (Font::Segment& segment : outline) segment = {segment.from * kPixelsPerEm - low, segment.to * kPixelsPerEm - low};
  const DistanceField field(width, height, outline);
  for (int y = 0; y < height; ++y) field.WriteRow(y, &_pixels[(_shelfY + y) * kSide + _shelfX]);

  // Texture coordinates run between the centres of the outer pixels, which keeps neighbouring
  // glyphs from bleeding in. They are divided by the full side, not by the rows in use, so they
  // stay right as rows are added.
  const Vec2 corner = Vec2(_shelfX, _shelfY) + 0.5f;
  _shelfX += width;
  ++_revision;
  return {{low / kPixelsPerEm, high / kPixelsPerEm}, {corner / float{kSide}, (corner + high - low) / float{kSide}}};
}

}  // namespace zv
