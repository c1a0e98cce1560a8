#pragma once

#include <map>
#include <utility>

#include "engine/assets/bitmap.h"
#include "engine/render/frame_builder.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture_cache.h"
#include "engine/render/texture_decoder.h"

namespace zv {

/// Draws the scene with OpenGL ES 3. Its context must be current for as long as it lives. Textures are uploaded, and
/// shaders compiled, when they are first drawn with; the textures new to a frame are read side by side. A texture
/// that has not been drawn for a while may give way to others.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  /// Draws into the bound framebuffer, at the camera's screen size.
  void Draw();
  /// Draws into a target of its own, and gives its pixels, which the next capture replaces.
  const Bitmap& Capture();
  const RenderStats& Stats() const { return _builder.Stats(); }

 private:
  void BindCaptureTarget(int width, int height);
  void UploadGeometry(const Batch& batch);
  void Prepare(const Batch::Kind& kind);
  void BindGlyphAtlas();

  FrameBuilder _builder;
  TextureCache _textures;
  TextureDecoder _decoder;
  std::map<std::pair<ShaderProgram::Source, const char*>, ShaderProgram> _programs;
  std::vector<std::uint32_t> _indices;
  /// Those that the frame being drawn takes, kept to spare allocating them anew.
  std::vector<const Texture*> _frameTextures;
  std::uint32_t _vertexArray = 0;
  std::uint32_t _vertexBuffer = 0;
  std::uint32_t _indexBuffer = 0;
  std::uint32_t _glyphTexture = 0;
  int _glyphRevision = 0;
  int _glyphRows = 0;
  std::uint32_t _captureFramebuffer = 0;
  std::uint32_t _captureBuffer = 0;
  std::pair<int, int> _captureSize;
  Bitmap _picture;
};

}  // namespace zv
