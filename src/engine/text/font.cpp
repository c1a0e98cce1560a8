#include "engine/text/font.h"

#include "engine/base/process_state.h"

#include <map>
#include <memory>
#include <stdexcept>

#include <hb-ot.h>
#include <hb.h>

#include "engine/assets/content_path.h"
#include "engine/base/log.h"

namespace zv {
namespace {

constexpr int kCurveSteps = 8;

hb_font_t* Open(const std::filesystem::path& file) {
  const std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)> blob(hb_blob_create_from_file(file.c_str()),
                                                                    hb_blob_destroy);
  const std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)> face(hb_face_create(blob.get(), 0), hb_face_destroy);
  if (hb_face_get_glyph_count(face.get()) == 0) throw std::runtime_error("cannot read the font " + file.string());
  return hb_font_create(face.get());
}

Vec2 Pen(const hb_draw_state_t* state) { return {state->current_x, state->current_y}; }

void LineTo(hb_draw_funcs_t*, void* outline, hb_draw_state_t* state, float x, float y, void*) {
  static_cast<std::vector<Font::Segment>*>(outline)->push_back({Pen(state), {x, y}});
}

void CubicTo(hb_draw_funcs_t*, void* outline, hb_draw_state_t* state, float x1, float y1, float x2, float y2, float x,
             float y, void*) {
  Vec2 from = Pen(state);
  for (int step = 1; step <= kCurveSteps; ++step) {
    const float t = static_cast<float>(step) / kCurveSteps;
    const float u = 1 - t;
    const Vec2 to = u * u * u * Pen(state) + 3 * u * t * (u * Vec2(x1, y1) + t * Vec2(x2, y2)) + t * t * t * Vec2(x, y);
    static_cast<std::vector<Font::Segment>*>(outline)->push_back({from, to});
    from = to;
  }
}

}  // namespace

const Font& Font::Default() {
  static const Font font(DefaultFontPath());
  return font;
}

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
  for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer.get(), text[i], i);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buffer.get());
  // A caret must be able to stand between any two letters.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(_font, buffer.get(), &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) * _emsPerUnit,
                      Vec2(positions[i].x_offset, positions[i].y_offset) * _emsPerUnit});
  }
  return glyphs;
}

std::vector<Font::Segment> Font::Outline(GlyphId glyph) const {
  const std::unique_ptr<hb_draw_funcs_t, decltype(&hb_draw_funcs_destroy)> pen(hb_draw_funcs_create(),
                                                                               hb_draw_funcs_destroy);
  hb_draw_funcs_set_line_to_func(pen.get(), LineTo, nullptr, nullptr);
  hb_draw_funcs_set_cubic_to_func(pen.get(), CubicTo, nullptr, nullptr);
  std::vector<Segment> outline;
  hb_font_get_glyph_shape(_font, glyph, pen.get(), &outline);
  for (Segment& segment : outline) segment = {segment.from * _emsPerUnit, segment.to * _emsPerUnit};
  return outline;
}

}  // namespace zv
