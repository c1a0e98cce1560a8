#include "engine/render/renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstddef>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/assets/texture.h"
#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/text/glyph_atlas.h"

namespace zv {
namespace {

constexpr int kMaterialTextureUnit = 1;
/// Of the glyph atlas's copy, which doubles as the atlas fills.
constexpr int kFirstGlyphRows = 256;
/// Textures kept on the graphics device, in screenfuls: pages that have gone undrawn give way beyond that. A larger
/// screen draws the pages larger, and comes with more memory.
constexpr std::size_t kScreensOfTextures = 12;

/// Left to itself, the allocator comes to keep blocks the size of an atlas page long after they are freed.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  // A texture's smaller levels too, which are freed while the larger ones stay.
  constexpr int kLargeBlockBytes = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlockBytes);
#endif
}

/// Gives the system back the pages that freed blocks leave whole, wherever they lie in the allocator's arenas: building
/// a view frees much that the allocator would otherwise keep, under the pages that the next frame brings.
void ReturnFreedPages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

GLuint NewBoundTexture(GLint minFilter, GLint wrap = GL_CLAMP_TO_EDGE) {
  GLuint handle = 0;
  glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return handle;
}

/// A copy made before the texture was drawn at another size may lack levels that it now shows.
bool LacksLevels(const Texture& texture) {
  return texture.Gpu() && !texture.GpuLevels().Contains(texture.LevelsToKeep());
}

/// Names the new copy and gives it its storage: `levels` of the texture, the first being the device's full size.
void StartCopy(const Texture& texture, TextureCache& cache, Texture::Levels levels, int width, int height) {
  texture.SetGpu(
      NewBoundTexture(GL_LINEAR_MIPMAP_NEAREST, texture.GetCut() ? GL_REPEAT : GL_CLAMP_TO_EDGE),
      [&texture, &cache](GLuint handle) {
        glDeleteTextures(1, &handle);
        cache.Forget(texture);
      },
      levels);
  // The device then measures the pixels' span against the first level kept, and so picks the same pictures as it
  // would with every level.
  glTexStorage2D(GL_TEXTURE_2D, levels.last - levels.first + 1, GL_RGBA8, width, height);
}

/// Straight from the levels that the content builder made, a band of rows at a time: no more than a few bands of pixels
/// are ever in memory. Whatever goes wrong is reported, and leaves the texture to be read from its picture.
bool UploadLevelsFile(const Texture& texture, TextureCache& cache, TextureDecoder& decoder, Texture::Levels levels) {
  try {
    const std::unique_ptr<LevelStream> stream = decoder.TakeStream(texture, levels);
    levels = stream->Levels();
    StartCopy(texture, cache, levels, stream->Width(), stream->Height());
    while (std::optional<LevelStream::Band> band = stream->Next()) {
      glTexSubImage2D(GL_TEXTURE_2D, band->level - levels.first, 0, band->row, band->width, band->rows, GL_RGBA,
                      GL_UNSIGNED_BYTE, band->rgba.data());
      stream->Recycle(*std::move(band));
    }
    return true;
  } catch (const std::exception& error) {
    Log::Error(fmt::format("{}: the picture is read instead", error.what()));
    texture.SetGpu(0, nullptr);
    return false;
  }
}

void BindTexture(const Texture& texture, TextureCache& cache, TextureDecoder& decoder) {
  if (LacksLevels(texture)) texture.SetGpu(0, nullptr);
  cache.Use(texture);
  if (texture.Gpu()) return glBindTexture(GL_TEXTURE_2D, texture.Gpu());
  Texture::Levels levels = texture.LevelsToKeep();
  if (!texture.LevelsFile().empty()) {
    if (UploadLevelsFile(texture, cache, decoder, levels)) return;
    cache.Use(texture);
  }
  // A page that cannot be read is reported once, and stays invisible.
  MipLevels read{Bitmap{1, 1, {0, 0, 0, 0}}};
  Guarded([&] { read = decoder.Take(texture, levels); });
  // A small texture runs out of levels before the last, and one that cannot be read has only the one.
  levels.last = std::min(levels.last, static_cast<int>(read.size()) - 1);
  levels.first = std::min(levels.first, levels.last);
  if (read[levels.first].rgba.empty()) levels.first = 0;
  StartCopy(texture, cache, levels, read[levels.first].width, read[levels.first].height);
  for (int level = levels.first; level <= levels.last; ++level) {
    const Bitmap& pixels = read[level];
    glTexSubImage2D(GL_TEXTURE_2D, level - levels.first, 0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.rgba.data());
  }
}

class ProgramUniforms final : public Uniforms {
 public:
  ProgramUniforms(const ShaderProgram& program, TextureCache& textures, TextureDecoder& decoder)
      : _program(program), _textures(textures), _decoder(decoder) {}

  void Set(const char* name, float value) override { glUniform1f(_program.Location(name), value); }
  void Set(const char* name, Vec2 value) override { glUniform2f(_program.Location(name), value.x, value.y); }
  void Set(const char* name, const Rect& value) override {
    glUniform4f(_program.Location(name), value.min.x, value.min.y, value.max.x, value.max.y);
  }
  void Set(const char* name, Color value) override {
    glUniform4f(_program.Location(name), value.r * value.a, value.g * value.a, value.b * value.a, value.a);
  }
  void Set(const char* name, const Texture& value) override {
    // What a material does with its textures is its own; they keep every level.
    value.ShowLevels({0, Texture::kLastMipLevel});
    glActiveTexture(GL_TEXTURE0 + kMaterialTextureUnit);
    BindTexture(value, _textures, _decoder);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(_program.Location(name), kMaterialTextureUnit);
  }

 private:
  const ShaderProgram& _program;
  TextureCache& _textures;
  TextureDecoder& _decoder;
};

/// The textures that materials take, and nothing else of what they set.
class MaterialTextures final : public Uniforms {
 public:
  explicit MaterialTextures(std::vector<const Texture*>& textures) : _textures(textures) {}

  void Set(const char*, float) override {}
  void Set(const char*, Vec2) override {}
  void Set(const char*, const Rect&) override {}
  void Set(const char*, Color) override {}
  void Set(const char*, const Texture& value) override { _textures.push_back(&value); }

 private:
  std::vector<const Texture*>& _textures;
};

/// OpenGL takes a place in the bound buffer as a pointer.
const void* BufferOffset(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(ShaderProgram::Attribute attribute, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Batch::Vertex), BufferOffset(offset));
}

template <class T>
void Upload(GLenum buffer, std::span<const T> data) {
  glBufferData(buffer, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

void FlipRows(Bitmap& bitmap) {
  const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(bitmap.width) * Bitmap::kBytesPerPixel;
  const auto row = [&](int y) { return bitmap.rgba.data() + y * stride; };
  for (int y = 0; y < bitmap.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
}

}  // namespace

Renderer::Renderer() : _textures(0) {
  ReturnLargeBlocksWhenFreed();
  glGenFramebuffers(1, &_captureFramebuffer);
  glGenRenderbuffers(1, &_captureBuffer);
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  DescribeAttribute(ShaderProgram::kPosition, 2, GL_FLOAT, offsetof(Batch::Vertex, position));
  DescribeAttribute(ShaderProgram::kUv, 2, GL_FLOAT, offsetof(Batch::Vertex, uv));
  DescribeAttribute(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Batch::Vertex, color));
  DescribeAttribute(ShaderProgram::kShading, 2, GL_FLOAT, offsetof(Batch::Vertex, shading));
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() {
  Texture::ReleaseAllGpu();
  glDeleteFramebuffers(1, &_captureFramebuffer);
  glDeleteRenderbuffers(1, &_captureBuffer);
  glDeleteTextures(1, &_glyphTexture);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
}

void Renderer::Draw() {
  const Camera& camera = Camera::Main();
  const Batch& batch = _builder.Build();
  glViewport(0, 0, RoundToInt(camera.ScreenSize().x), RoundToInt(camera.ScreenSize().y));
  glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  UploadGeometry(batch);
  _textures.SetBudget(kScreensOfTextures * static_cast<std::size_t>(camera.ScreenSize().x * camera.ScreenSize().y) *
                      Bitmap::kBytesPerPixel);
  _frameTextures.clear();
  MaterialTextures materialTextures(_frameTextures);
  for (const Batch::Call& call : batch.Calls()) {
    if (call.kind.texture) _frameTextures.push_back(call.kind.texture);
    if (call.kind.material) call.kind.material->Apply(materialTextures);
  }
  _textures.BeginFrame(_frameTextures);
  bool uploads = false;
  for (const Batch::Call& call : batch.Calls()) {
    const Texture* texture = call.kind.texture;
    if (texture && (!texture->Gpu() || LacksLevels(*texture))) {
      _decoder.Start(*texture, texture->LevelsToKeep());
      uploads = true;
    }
  }
  // A frame that brings new pages is the one that needs memory the most, and it is slow anyway: the last picture's
  // memory goes first, and the next capture takes it anew.
  if (uploads) {
    _picture = Bitmap{};
    ReturnFreedPages();
  }
  const ScopeExit dropUntaken([this] { _decoder.Clear(); });
  std::size_t offset = 0;
  for (const Batch::Call& call : batch.Calls()) {
    Prepare(call.kind);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_INT, BufferOffset(offset));
    offset += std::span(call.indices).size_bytes();
  }
  // The device compiles its programs for draws of a new kind as they come, and that leaves as much behind.
  if (uploads) ReturnFreedPages();
}

const Bitmap& Renderer::Capture() {
  const Vec2 size = Camera::Main().ScreenSize();
  const int width = RoundToInt(size.x);
  const int height = RoundToInt(size.y);
  const ScopeExit unbind([] { glBindFramebuffer(GL_FRAMEBUFFER, 0); });
  BindCaptureTarget(width, height);
  Draw();
  // The same memory from one picture to the next: a new screenful each frame costs more than reading it.
  Bitmap& picture = _picture;
  picture.width = width;
  picture.height = height;
  picture.rgba.resize(static_cast<std::size_t>(width) * height * Bitmap::kBytesPerPixel);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  FlipRows(picture);
  return picture;
}

void Renderer::BindCaptureTarget(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, _captureFramebuffer);
  if (_captureSize == std::pair(width, height)) return;
  _captureSize = {};
  glBindRenderbuffer(GL_RENDERBUFFER, _captureBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _captureBuffer);
  if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the graphics driver cannot draw a picture of that size");
  }
  _captureSize = {width, height};
}

void Renderer::UploadGeometry(const Batch& batch) {
  _indices.clear();
  for (const Batch::Call& call : batch.Calls())
    _indices.insert(_indices.end(), call.indices.begin(), call.indices.end());
  Upload(GL_ARRAY_BUFFER, batch.Vertices());
  Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indices);
}

void Renderer::Prepare(const Batch::Kind& kind) {
  using enum ShaderProgram::Source;
  const ShaderProgram::Source source = kind.glyphs              ? Glyphs
                                       : !kind.texture          ? PlainColor
                                       : kind.texture->GetCut() ? CutSprite
                                                                : Sprite;
  const std::string_view code = kind.material ? kind.material->Code() : std::string_view();
  const ShaderProgram& program = _programs.try_emplace({source, code.data()}, source, code).first->second;
  program.Use();
  if (kind.glyphs) BindGlyphAtlas();
  if (kind.texture) BindTexture(*kind.texture, _textures, _decoder);

  ProgramUniforms uniforms(program, _textures, _decoder);
  uniforms.Set("uScreenSize", Camera::Main().ScreenSize());
  // A power of two, so that the rows come out exactly as the atlas places them.
  if (kind.glyphs)
    uniforms.Set("uGlyphStretch", static_cast<float>(GlyphAtlas::kSide) / static_cast<float>(_glyphRows));
  if (source == CutSprite) {
    const Texture& cut = *kind.texture;
    uniforms.Set("uCutFrom", Vec2(cut.UvWidth(), cut.UvHeight()));
    uniforms.Set("uCutScale", 1.0f / Vec2(cut.Width(), cut.Height()));
  }
  if (!kind.material) return;
  uniforms.Set("uWorldView", Camera::Main().View());
  kind.material->Apply(uniforms);
}

void Renderer::BindGlyphAtlas() {
  constexpr int kSide = GlyphAtlas::kSide;
  const GlyphAtlas& atlas = GlyphAtlas::Get();
  const int rows = static_cast<int>(atlas.Pixels().size() / kSide);
  // The copy has only the rows that the atlas uses, and always one past them, so that a glyph on the last row is
  // filtered with the same empty row below it as in the full height.
  if (!_glyphTexture || (rows >= _glyphRows && _glyphRows < kSide)) {
    glDeleteTextures(1, &_glyphTexture);
    _glyphRows = std::max(_glyphRows, kFirstGlyphRows);
    while (rows >= _glyphRows && _glyphRows < kSide) _glyphRows *= 2;
    _glyphTexture = NewBoundTexture(GL_LINEAR);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kSide, _glyphRows);
    _glyphRevision = atlas.Revision() - 1;
  }
  glBindTexture(GL_TEXTURE_2D, _glyphTexture);
  if (std::exchange(_glyphRevision, atlas.Revision()) == atlas.Revision()) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSide, std::min(rows, _glyphRows), GL_RED, GL_UNSIGNED_BYTE,
                  atlas.Pixels().data());
}

}  // namespace zv
