/*
 * Works out when each point of a picture turns from grey to colour, in GLSL for drawing and in C++
 * for callers that ask about a point. Both use the same mask pixels and the same order formula, so
 * a change to one must be made in the other. A point is coloured once the front has passed its
 * order.
 */
#include "engine/render/reveal_material.h"

#include "engine/assets/texture.h"

namespace zv {
namespace {

constexpr int kSide = RevealMaterial::kMaskPixelSize;
constexpr float kDiagonalMaskShare = 0.35f;
/// Just enough to smooth a hard front.
constexpr float kSolidSoftness = 0.004f;

/// Soft blobs: waves that run in unrelated directions.
Bitmap MakeMask() {
  constexpr Vec3 kWaves[] = {{17, 5, 0.3f}, {-7, 19, 2.1f}, {23, -21, 4.4f}, {31, 29, 1.2f}, {-43, 13, 5.3f}};
  Bitmap mask{kSide, kSide};
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      // The 1 lets the dot product add each wave's third number as its phase.
      const Vec3 point(Vec2(column, row) / static_cast<float>(kSide), 1);
      float sum = 0;
      for (const Vec3& wave : kWaves) sum += std::sin(glm::dot(wave, point));
      const auto value = static_cast<std::uint8_t>(255 * (0.5f + 0.5f * sum / std::size(kWaves)));
      mask.rgba.insert(mask.rgba.end(), {value, value, value, 255});
    }
  }
  return mask;
}

const Bitmap& MaskPixels() {
  static const Bitmap mask = MakeMask();
  return mask;
}

float SampleMask(Vec2 uv) {
  const auto pixel = [](float at) { return Clamp(RoundToInt(at * (kSide - 1)), 0, kSide - 1); };
  const int at = (pixel(uv.x) + pixel(uv.y) * kSide) * Bitmap::kBytesPerPixel;
  return static_cast<float>(MaskPixels().rgba[static_cast<std::size_t>(at)]) / 255.0f;
}

}  // namespace

// Goes half a softness beyond both ends, so that the whole soft band starts before order 0 and
// ends after order 1: a softness of 0.1 gives -0.05 to 1.05.
float RevealMaterial::Front() const { return softness / 2 + (Clamp01(progress) * (softness + 1) - softness); }

float RevealMaterial::EffectiveMaskWeight() const {
  return Clamp01(mode == RevealMode::Diagonal ? maskWeight * kDiagonalMaskShare : maskWeight);
}

float RevealMaterial::OrderAt(Vec2 uv) const {
  const Vec2 shape(aspect, 1);
  const float base = mode == RevealMode::Diagonal ? (uv.x * aspect + 1 - uv.y) / (aspect + 1)
                                                  : glm::length((uv - 0.5f) * shape) / glm::length(shape / 2.0f);
  // Blends the base with the inverted mask, so bright spots come earlier: base 0.5, weight 0.25
  // and mask 0.9 give 0.4.
  return base + EffectiveMaskWeight() * (1 - SampleMask((uv - 0.5f) / maskSize + 0.5f) - base);
}

std::string_view RevealMaterial::Code() const {
  // The renderer keys its compiled programs by this text's address, so it must stay the same from
  // call to call.
  return R"(
    uniform vec4 uRect;
    uniform float uDiagonal, uAspect, uMaskWeight, uMaskSize, uFront, uSoftness;
    uniform sampler2D uMask;

    vec4 Shade(vec4 color, vec2 world) {
      vec2 uv = (world - uRect.xy) / (uRect.zw - uRect.xy);
      vec2 shape = vec2(uAspect, 1.0);
      float fromCenter = length((uv - 0.5) * shape) / length(shape * 0.5);
      float base = mix(fromCenter, (uv.x * uAspect + 1.0 - uv.y) / (uAspect + 1.0), uDiagonal);
      float mask = textureLod(uMask, (uv - 0.5) / uMaskSize + 0.5, 0.0).r;
      float order = clamp(base + uMaskWeight * (1.0 - mask - base), 0.0, 1.0);
      return Grey(color, smoothstep(-0.5, 0.5, (order - uFront) / uSoftness));
    })";
}

void RevealMaterial::Apply(Uniforms& uniforms) const {
  // Static because the renderer gathers pointers to textures in one pass of `Apply` and uses them
  // after it returns.
  static const Texture mask(MaskPixels());
  uniforms.Set("uRect", revealRect);
  uniforms.Set("uDiagonal", mode == RevealMode::Diagonal ? 1.0f : 0.0f);
  uniforms.Set("uAspect", aspect);
  uniforms.Set("uMaskWeight", EffectiveMaskWeight());
  uniforms.Set("uMaskSize", maskSize);
  uniforms.Set("uFront", Front());
  // The shader divides by this, so it must not reach zero.
  uniforms.Set("uSoftness", solidEdge ? kSolidSoftness : std::max(softness, kSolidSoftness));
  uniforms.Set("uMask", mask);
}

}  // namespace zv
