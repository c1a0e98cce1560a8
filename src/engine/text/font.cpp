/*
 * Loads font files through HarfBuzz and turns text into placed glyphs, and glyphs into straight
 * line segments. Measures leave here in ems: the constructor works out how many ems one font unit
 * is, and Shape and Outline multiply what HarfBuzz reports by it. Signs that a face lacks get ids
 * from kFirstBuiltInSign upwards in Shape, and Outline reads such an id back as an index into the
 * same list. Faces got by file name are kept in a map, so each file is opened once.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <utility>

#include <hb-ot.h>
#include <hb.h>

#include "engine/assets/content_path.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"

namespace zv {
namespace {

constexpr int kCurveSteps = 8;

// The caller owns the returned font. HarfBuzz counts references, so the font keeps its face alive,
// and the face its blob, after the local holders here have released theirs.
hb_font_t* Open(const std::filesystem::path& file) {
  const std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)> blob(hb_blob_create_from_file(file.c_str()),
                                                                    hb_blob_destroy);
  const std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)> face(hb_face_create(blob.get(), 0), hb_face_destroy);
  // HarfBuzz answers a missing or malformed file with an empty object and not with an error, so a
  // face without glyphs is the sign of failure.
  if (hb_face_get_glyph_count(face.get()) == 0) throw std::runtime_error("cannot read the font " + file.string());
  return hb_font_create(face.get());
}

Vec2 Pen(const hb_draw_state_t* state) { return {state->current_x, state->current_y}; }

// Records one straight edge, in font units. `outline` is the vector that Font::Outline passes as
// draw data, and the edge starts where the state's pen still stands.
void LineTo(hb_draw_funcs_t*, void* outline, hb_draw_state_t* state, float x, float y, void*) {
  static_cast<std::vector<Font::Segment>*>(outline)->push_back({Pen(state), {x, y}});
}

// Flattens a curve into kCurveSteps chords by evaluating the cubic Bézier formula. Only lines and
// cubics have a callback: HarfBuzz hands quadratic curves on as cubics when no callback takes
// them.
void CubicTo(hb_draw_funcs_t*, void* outline, hb_draw_state_t* state, float x1, float y1, float x2, float y2, float x,
             float y, void*) {
  Vec2 from = Pen(state);
  for (int step = 1; step <= kCurveSteps; ++step) {
    // The last step gives t = 1 and u = 0, so the final chord ends exactly on the curve's end and
    // the contour stays closed.
    const float t = static_cast<float>(step) / kCurveSteps;
    const float u = 1 - t;
    const Vec2 to = u * u * u * Pen(state) + 3 * u * t * (u * Vec2(x1, y1) + t * Vec2(x2, y2)) + t * t * t * Vec2(x, y);
    static_cast<std::vector<Font::Segment>*>(outline)->push_back({from, to});
    from = to;
  }
}

/// Signs that log lines and tools use and the game's face lacks, drawn here as closed contours in ems, y up from the
/// baseline, so that they show as signs and not as empty boxes. They take glyph ids past any that a face can have.
struct BuiltInSign {
  float advance;
  std::vector<std::vector<Vec2>> contours;
};

// What an id has above this number is the sign's index in BuiltInSigns.
constexpr GlyphId kFirstBuiltInSign = GlyphId{1} << 24;
constexpr float kArrowAdvance = 0.94f;

std::vector<Vec2> RightArrow() {
  return {{0.08f, 0.27f}, {0.56f, 0.27f}, {0.44f, 0.14f}, {0.53f, 0.06f}, {0.86f, 0.32f},
          {0.53f, 0.58f}, {0.44f, 0.50f}, {0.56f, 0.37f}, {0.08f, 0.37f}};
}

std::vector<Vec2> LeftArrow() {
  std::vector<Vec2> points = RightArrow();
  // Mirrors within the advance: 0.08 goes to 0.86. This also reverses the direction of the
  // contour, which still fills, because the atlas counts any winding other than zero as inside.
  for (Vec2& point : points) point.x = kArrowAdvance - point.x;
  return points;
}

/// A cross of two bars, as one outline.
std::vector<Vec2> HeavyCross() {
  constexpr Vec2 kCentre{0.43f, 0.36f};
  constexpr float kHalfWidth = 0.09f;
  constexpr float kHalfLength = 0.42f;
  constexpr float t = kHalfWidth;
  constexpr float l = kHalfLength;
  // The corners of an upright plus around the origin, in order along its outline. Turned by 45
  // degrees, the corner (0.42, 0.09) lies about 0.36 above the centre, so the cross reaches from
  // the baseline to about 0.72 ems.
  const Vec2 plus[] = {{l, -t}, {l, t},   {t, t},   {t, l},   {-t, l}, {-t, t},
                       {-l, t}, {-l, -t}, {-t, -t}, {-t, -l}, {t, -l}, {t, -t}};
  const float turn = std::numbers::pi_v<float> / 4;
  std::vector<Vec2> points;
  for (const Vec2 point : plus) {
    points.push_back(kCentre + Vec2(point.x * std::cos(turn) - point.y * std::sin(turn),
                                    point.x * std::sin(turn) + point.y * std::cos(turn)));
  }
  return points;
}

std::vector<Vec2> Tick() {
  return {{0.06f, 0.35f}, {0.32f, 0.06f}, {0.84f, 0.59f}, {0.74f, 0.68f}, {0.32f, 0.25f}, {0.16f, 0.43f}};
}

// The order matters: a sign's place in this list is part of its glyph id, so the list must stay
// the same while the program runs.
const std::vector<std::pair<char32_t, BuiltInSign>>& BuiltInSigns() {
  constexpr float kCrossAdvance = 0.86f;
  constexpr float kTickAdvance = 0.90f;
  static const std::vector<std::pair<char32_t, BuiltInSign>> signs{
      {U'\u2192', {kArrowAdvance, {RightArrow()}}}, {U'\u2190', {kArrowAdvance, {LeftArrow()}}},
      {U'\u2716', {kCrossAdvance, {HeavyCross()}}}, {U'\u2717', {kCrossAdvance, {HeavyCross()}}},
      {U'\u2718', {kCrossAdvance, {HeavyCross()}}}, {U'\u2714', {kTickAdvance, {Tick()}}},
      {U'\u2713', {kTickAdvance, {Tick()}}}};
  return signs;
}

}  // namespace

const Font& Font::Default() {
  static const Font font(DefaultFontPath());
  return font;
}

// The entry is made before the file is opened. If opening throws, the entry stays null, so later
// calls for that name return null at once, without a new attempt or a second log line.
const Font* Font::Find(const std::string& fileName) {
  if (fileName.empty()) return nullptr;
  static const Owned<std::map<std::string, std::unique_ptr<Font>>> loaded;
  auto& fonts = *loaded;
  const auto [entry, isNew] = fonts.try_emplace(fileName);
  try {
    if (isNew) entry->second = std::make_unique<Font>(ContentPath("fonts") / fileName);
  } catch (const std::runtime_error& error) {
    Log::Error(error.what());
  }
  return entry->second.get();
}

// A new HarfBuzz font is scaled to its face's units per em, so positions come in font units. With
// 1000 units to the em, an advance of 500 becomes 0.5.
Font::Font(const std::filesystem::path& file)
    : _font(Open(file)), _emsPerUnit(1.0f / static_cast<float>(hb_face_get_upem(hb_font_get_face(_font)))) {
  hb_position_t capHeight = 0;
  hb_ot_metrics_get_position_with_fallback(_font, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
  _capHeight = static_cast<float>(capHeight) * _emsPerUnit;
}

Font::~Font() { hb_font_destroy(_font); }

std::vector<Font::ShapedGlyph> Font::Shape(std::u32string_view text) const {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
  // The cluster value is the character's index, which HarfBuzz carries through shaping. That is
  // how a glyph finds its way back to its character.
  for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer.get(), text[i], i);
  // Set before the guess, which fills in only what is still unset: script and language are
  // guessed, the direction is not.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  // A caret must be able to stand between any two letters.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(_font, buffer.get(), &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs;
  const auto& signs = BuiltInSigns();
  for (unsigned i = 0; i < count; ++i) {
    // Glyph 0 is the face's mark for a missing character. Only then are the built-in signs
    // searched, so a face's own arrow or tick wins; a character found in neither keeps glyph 0.
    const auto sign = infos[i].codepoint != 0
                          ? signs.end()
                          : std::ranges::find(signs, text[infos[i].cluster], &std::pair<char32_t, BuiltInSign>::first);
    if (sign != signs.end()) {
      const auto index = static_cast<GlyphId>(sign - signs.begin());
      glyphs.push_back({kFirstBuiltInSign + index, infos[i].cluster, sign->second.advance, Vec2(0)});
      continue;
    }
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) * _emsPerUnit,
                      Vec2(positions[i].x_offset, positions[i].y_offset) * _emsPerUnit});
  }
  return glyphs;
}

// Gives an empty outline for a blank glyph, and for a built-in id past the end of the list.
std::vector<Font::Segment> Font::Outline(GlyphId glyph) const {
  if (glyph >= kFirstBuiltInSign) {
    std::vector<Segment> outline;
    const auto& signs = BuiltInSigns();
    if (glyph - kFirstBuiltInSign >= signs.size()) return outline;
    for (const std::vector<Vec2>& contour : signs[glyph - kFirstBuiltInSign].second.contours) {
      for (std::size_t i = 0; i < contour.size(); ++i)
        outline.push_back({contour[i], contour[(i + 1) % contour.size()]});
    }
    return outline;
  }
  const std::unique_ptr<hb_draw_funcs_t, decltype(&hb_draw_funcs_destroy)> pen(hb_draw_funcs_create(),
                                                                               hb_draw_funcs_destroy);
  hb_draw_funcs_set_line_to_func(pen.get(), LineTo, nullptr, nullptr);
  hb_draw_funcs_set_cubic_to_func(pen.get(), CubicTo, nullptr, nullptr);
  std::vector<Segment> outline;
  hb_font_get_glyph_shape(_font, glyph, pen.get(), &outline);
  // The callbacks recorded font units; the built-in signs above are in ems already and skip this
  // step.
  for (Segment& segment : outline) segment = {segment.from * _emsPerUnit, segment.to * _emsPerUnit};
  return outline;
}

}  // namespace zv
