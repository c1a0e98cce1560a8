/*
 * Supplies the border's shader code and its uniforms. With a background image the line's colour is
 * multiplied by the picture at the same world position; otherwise the texture's alpha is hardened
 * into an even band.
 */
#include "board/path_visuals/path_border_material.h"

#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace zv {
namespace {

/// Where the whole sprite would lie, before it is cropped to `frame`.
Rect CoveringRect(const Rect& frame, Vec2 spriteSize) {
  // The larger scale wins, so the frame is filled without distortion: a 5 by 5 sprite in a 10 by
  // 20 frame has scales 2 and 4, becomes 20 by 20 and overhangs by 5 on the left and right.
  const Vec2 scales = frame.Size() / spriteSize;
  return Rect::FromCenter(frame.Center(), spriteSize * std::max(scales.x, scales.y));
}

}  // namespace

PathBorderMaterial::PathBorderMaterial(const Image& background) : _background(background), _useBackground(true) {}

std::string_view PathBorderMaterial::Code() const {
  return R"(
    uniform vec4 uBackgroundRect, uBackgroundUv;
    uniform float uUseBackground, uHasBackground;
    uniform sampler2D uBackground;

    vec4 Shade(vec4 color, vec2 world) {
      // Shadow art is faint by design: any texel from an eighth of full opacity up counts as wholly covered, and the
      // line's own faded edges keep the band smooth.
      if (uUseBackground == 0.0) return vColor * clamp(texture(uTexture, vUv, -0.5).a * 8.0, 0.0, 1.0);
      if (uHasBackground == 0.0) return color;
      vec2 place = clamp((world - uBackgroundRect.xy) / (uBackgroundRect.zw - uBackgroundRect.xy), 0.0, 1.0);
      vec3 ground = textureLod(uBackground, mix(uBackgroundUv.xy, uBackgroundUv.zw, place), 0.0).rgb;
      return vec4(color.rgb * ground, color.a);
    })";
}

void PathBorderMaterial::Apply(Uniforms& uniforms) const {
  const Sprite* sprite = _background ? _background->GetSprite() : nullptr;
  uniforms.Set("uUseBackground", _useBackground ? 1.0f : 0.0f);
  uniforms.Set("uHasBackground", sprite ? 1.0f : 0.0f);
  // The shader returns before it samples the background when either flag is 0, so the remaining
  // uniforms can stay unset here.
  if (!sprite) return;
  uniforms.Set("uBackground", *sprite->texture);
  uniforms.Set("uBackgroundRect", CoveringRect(_background->GetNode().WorldRect(), sprite->size));
  uniforms.Set("uBackgroundUv", UvRect(sprite));
}

}  // namespace zv
