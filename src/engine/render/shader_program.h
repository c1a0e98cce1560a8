#pragma once

#include <cstdint>
#include <string_view>

namespace zv {

/// A linked shader for the vertices of a `Batch`. It lives within one graphics context.
class ShaderProgram {
 public:
  enum class Source { PlainColor, Sprite, CutSprite, Glyphs };
  enum Attribute { kPosition, kUv, kColor, kShading };

  /// `materialCode` is a `Material::Code`, or empty. Throws std::runtime_error when it does not compile.
  ShaderProgram(Source source, std::string_view materialCode);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  void Use() const;
  int Location(const char* uniform) const;

 private:
  std::uint32_t _handle;
};

}  // namespace zv
