/*
 * Clears what is drawn inside a node's rounded rectangle, which `Apply` measures in world space
 * for the distance function in `Code`.
 */
#include "engine/render/cut_out_material.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace zv {

// `outside` is negative within the hole, so the fade lies wholly beyond the edge.
std::string_view CutOutMaterial::Code() const {
  return R"(
    uniform vec2 uCenter, uHalfSize;
    uniform float uRadius, uSoftness, uOpen;

    vec4 Shade(vec4 color, vec2 world) {
      vec2 q = abs(world - uCenter) - uHalfSize + uRadius;
      float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
      return color * mix(1.0, smoothstep(0.0, uSoftness, outside), uOpen);
    })";
}

void CutOutMaterial::Apply(Uniforms& uniforms) const {
  const bool open = hole && hole->IsActiveInHierarchy();
  const Rect rect = open ? hole->WorldRect() : Rect{};
  const float scale = open ? std::abs(hole->WorldScale().x) : 0;
  // With no hole the shader's `mix` gives 1 and the colour stays whole.
  uniforms.Set("uOpen", rect.IsEmpty() ? 0.0f : 1.0f);
  uniforms.Set("uCenter", rect.Center());
  uniforms.Set("uHalfSize", rect.Size() / 2.0f);
  // A hole of 100 by 40 at scale 1 gets 20, not 48: a pill.
  uniforms.Set("uRadius", std::min({cornerRadius * scale, rect.Width() / 2, rect.Height() / 2}));
  // At least a pixel, since `smoothstep` needs two distinct edges.
  uniforms.Set("uSoftness", std::max(softness * scale, 1 / Camera::Main().PixelsPerUnit()));
}

}  // namespace zv
