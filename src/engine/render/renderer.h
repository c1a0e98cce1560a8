#pragma once

#include <map>
#include <utility>

#include "engine/assets/bitmap.h"
#include "engine/render/frame_builder.h"
#include "engine/render/shader_program.h"

namespace zv {

/// Draws the scene with OpenGL ES 3. Its context must be current for as long as it lives. Textures are uploaded, and
/// shaders compiled, when they are first drawn with.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// Draws into the bound framebuffer, at the camera's screen size.
  void Draw();
  /// Draws into a temporary target, and gives its pixels.
  Bitmap Capture();
  const RenderStats& Stats() const { return _builder.Stats(); }

 private:
  void UploadGeometry(const Batch& batch);
  void Prepare(const Batch::Kind& kind);
  void BindGlyphAtlas();

  FrameBuilder _builder;
  std::map<std::pair<ShaderProgram::Source, const char*>, ShaderProgram> _programs;
  std::vector<std::uint32_t> _indices;
  std::uint32_t _vertexArray = 0;
  std::uint32_t _vertexBuffer = 0;
  std::uint32_t _indexBuffer = 0;
  std::uint32_t _glyphTexture = 0;
  int _glyphRevision = 0;
};

}  // namespace zv
