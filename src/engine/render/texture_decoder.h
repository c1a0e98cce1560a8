#pragma once

#include <memory>
#include <vector>

#include "engine/assets/bitmap.h"

namespace zv {

class Texture;

/// A texture's pixels followed by its smaller mipmap levels.
using MipLevels = std::vector<Bitmap>;

/// Reads the textures that a frame is about to upload, a few at a time on threads of their own, each with its mipmap
/// levels: a view that brings several new atlas pages then waits for them side by side, and the graphics device is left
/// only to copy them. They are read in the order in which they were started.
class TextureDecoder {
 public:
  /// Levels go down to this one, or to a single pixel.
  explicit TextureDecoder(int smallestLevel);
  TextureDecoder(const TextureDecoder&) = delete;
  TextureDecoder& operator=(const TextureDecoder&) = delete;
  ~TextureDecoder();

  /// Has a texture read, unless that is already under way. The texture must outlive `Take` or `Clear`.
  void Start(const Texture& texture);
  /// What `Start` had read, or else what is read now. Throws as `Texture::ReadPixels` does.
  MipLevels Take(const Texture& texture);
  /// Drops whatever was started and not taken, once the reads under way have ended.
  void Clear();

 private:
  struct Reading;

  void StartWhatFits();

  int _smallestLevel;
  std::vector<const Texture*> _queued;
  std::vector<std::unique_ptr<Reading>> _running;
};

}  // namespace zv
