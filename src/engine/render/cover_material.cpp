/*
 * Lays a tiled pattern over an image's colour and opens a scalloped hole from the middle of the
 * view. `Apply` feeds the camera's view and the fields to the uniforms that `Code` declares, so
 * the names in both must agree.
 */
#include "engine/render/cover_material.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace zv {

// Distances are in half diagonals of the view, so the corners lie at 1. At `kOpen` the edge is at
// 1.5 * 0.8 = 1.2, or 1.116 where a scallop dips, which with the rim still clears the corners. At
// `kCovered` it is negative, which hides the rim as well.
std::string_view CoverMaterial::Code() const {
  return R"(
    uniform vec4 uView, uDecorUv, uRimColor;
    uniform vec2 uDecorTile, uDecorOffset;
    uniform float uProgress, uHasDecor, uPixel;
    uniform sampler2D uDecor;

    const float kScallops = 14.0, kScallopDepth = 0.07, kRimWidth = 0.035, kReach = 0.8;

    vec4 Shade(vec4 color, vec2 world) {
      vec2 p = world - (uView.xy + uView.zw) * 0.5;
      vec2 uv = mix(uDecorUv.xy, uDecorUv.zw, fract(p / uDecorTile - uDecorOffset));
      vec4 decor = textureLod(uDecor, uv, 0.0) * uHasDecor * color.a;
      color = decor + color * (1.0 - decor.a);

      float halfDiagonal = length(uView.zw - uView.xy) * 0.5;
      float scallop = abs(sin((atan(p.y, p.x + 1e-6) + uProgress) * kScallops * 0.5));
      float beyond = length(p) / halfDiagonal - uProgress * kReach * (1.0 - kScallopDepth * (1.0 - scallop));
      float pixel = uPixel / halfDiagonal;
      color = mix(uRimColor * color.a, color, clamp((beyond - kRimWidth) / pixel, 0.0, 1.0));
      return color * clamp(beyond / pixel, 0.0, 1.0);
    })";
}

void CoverMaterial::Apply(Uniforms& uniforms) const {
  const Camera& camera = Camera::Main();
  const float tileWidth = decorSize * camera.View().Height();
  uniforms.Set("uView", camera.View());
  uniforms.Set("uPixel", 1 / camera.PixelsPerUnit());
  uniforms.Set("uProgress", revealProgress);
  uniforms.Set("uRimColor", rimColor);
  uniforms.Set("uHasDecor", decor ? 1.0f : 0.0f);
  uniforms.Set("uDecorUv", UvRect(decor));
  // Keeps the sprite's proportions: a tile 2 units wide from a 100 by 50 sprite is 1 high. Without
  // a pattern, 1 avoids a division by zero.
  uniforms.Set("uDecorTile", decor ? decor->size * (tileWidth / decor->size.x) : Vec2(1));
  uniforms.Set("uDecorOffset", decorScrollOffset);
  if (decor) uniforms.Set("uDecor", *decor->texture);
}

}  // namespace zv
