#include "engine/render/shader_program.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace zv {
namespace {

constexpr std::string_view kVertexCode = R"(#version 300 es
  layout(location = 0) in vec2 aPosition;
  layout(location = 1) in vec2 aUv;
  layout(location = 2) in vec4 aColor;
  layout(location = 3) in vec2 aShading;
  uniform vec2 uScreenSize;
  uniform vec4 uWorldView;
  out vec2 vUv, vWorld;
  out vec4 vColor;
  flat out vec2 vShading;

  void main() {
    vec2 fraction = aPosition / uScreenSize;
    gl_Position = vec4(fraction * 2.0 - 1.0, 0.0, 1.0);
    vWorld = mix(uWorldView.xy, uWorldView.zw, fraction);
    vUv = aUv;
    vColor = aColor;
    vShading = aShading;
  })";

constexpr std::string_view kFragmentPrelude = R"(#version 300 es
  precision highp float;
  uniform sampler2D uTexture;
  uniform float uGlyphStretch;
  uniform vec2 uCutFrom, uCutScale;
  in vec2 vUv, vWorld;
  in vec4 vColor;
  flat in vec2 vShading;
  out vec4 oColor;

  vec4 Grey(vec4 color, float amount) {
    return vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), amount), color.a);
  })";

std::string_view ColorExpression(ShaderProgram::Source source) {
  switch (source) {
    case ShaderProgram::Source::PlainColor:
      return "Grey(vColor, vShading.x)";
    case ShaderProgram::Source::Sprite:
      // The bias picks the smallest level that is not magnified: sharp, yet never skipping a texel.
      return "Grey(texture(uTexture, vUv, -0.5) * vColor, vShading.x)";
    case ShaderProgram::Source::CutSprite:
      // The texel on the larger page, as the sampler would have measured it there, then on the cut, which repeats:
      // both products are exact but the first, which is the sampler's own.
      return "Grey(texture(uTexture, vUv * uCutFrom * uCutScale, -0.5) * vColor, vShading.x)";
    case ShaderProgram::Source::Glyphs:
      // The atlas's copy may have fewer rows than the atlas measures its places in.
      return "vColor * clamp(texture(uTexture, vec2(vUv.x, vUv.y * uGlyphStretch)).r * vShading.x + vShading.y, 0.0, "
             "1.0)";
  }
  std::unreachable();
}

std::string FragmentCode(ShaderProgram::Source source, std::string_view material) {
  const std::string_view color = ColorExpression(source);
  return fmt::format("{}\n{}\nvoid main() {{ oColor = {}; }}", kFragmentPrelude, material,
                     material.empty() ? std::string(color) : fmt::format("Shade({}, vWorld)", color));
}

/// Gives what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view code) {
  const GLuint shader = glCreateShader(stage);
  const char* text = code.data();
  const auto length = static_cast<GLint>(code.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  char remarks[1024] = {};
  glGetShaderInfoLog(shader, sizeof remarks, nullptr, remarks);
  glAttachShader(program, shader);
  glDeleteShader(shader);
  return remarks;
}

}  // namespace

ShaderProgram::ShaderProgram(Source source, std::string_view materialCode) : _handle(glCreateProgram()) {
  std::string remarks = Attach(_handle, GL_VERTEX_SHADER, kVertexCode);
  remarks += Attach(_handle, GL_FRAGMENT_SHADER, FragmentCode(source, materialCode));
  glLinkProgram(_handle);
  GLint linked = GL_FALSE;
  glGetProgramiv(_handle, GL_LINK_STATUS, &linked);
  if (linked) return;
  glDeleteProgram(_handle);
  throw std::runtime_error("a shader does not compile: " + remarks);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(_handle); }

void ShaderProgram::Use() const { glUseProgram(_handle); }

int ShaderProgram::Location(const char* uniform) const { return glGetUniformLocation(_handle, uniform); }

}  // namespace zv
