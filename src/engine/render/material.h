#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace zv {

class Texture;

/// Where a material puts the values of its shader's uniforms.
class Uniforms {
 public:
  virtual void Set(const char* name, float value) = 0;
  virtual void Set(const char* name, Vec2 value) = 0;
  /// As a vec4: the minimum corner, then the maximum.
  virtual void Set(const char* name, const Rect& value) = 0;
  /// As a premultiplied vec4.
  virtual void Set(const char* name, Color value) = 0;
  /// A material has one texture of its own at most.
  virtual void Set(const char* name, const Texture& value) = 0;

 protected:
  ~Uniforms() = default;
};

/// A way of colouring sprites and plain shapes. Drawables may share one, and a change to it shows in the next frame.
class Material {
 public:
  virtual ~Material() = default;

  /// GLSL ES 3.0, in static storage, that defines `vec4 Shade(vec4 color, vec2 world)`: from the premultiplied colour
  /// that would be drawn at a world position to the one that is. It may call `vec4 Grey(vec4 color, float amount)`.
  virtual std::string_view Code() const = 0;
  virtual void Apply(Uniforms& uniforms) const = 0;
};

}  // namespace zv
