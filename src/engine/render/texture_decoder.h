#pragma once

#include <future>
#include <utility>
#include <vector>

#include "engine/assets/bitmap.h"

namespace zv {

class Texture;

/// A texture's pixels followed by its smaller mipmap levels.
using MipLevels = std::vector<Bitmap>;

/// Reads the textures that a frame is about to upload, all at once on threads of their own, each with its mipmap
/// levels: a view that brings several new atlas pages then waits for the slowest one alone, and the graphics device is
/// left only to copy them.
class TextureDecoder {
 public:
  /// Levels go down to this one, or to a single pixel.
  explicit TextureDecoder(int smallestLevel);
  TextureDecoder(const TextureDecoder&) = delete;
  TextureDecoder& operator=(const TextureDecoder&) = delete;
  ~TextureDecoder() { Clear(); }

  /// Starts reading a texture, unless that is already under way. The texture must outlive `Take` or `Clear`.
  void Start(const Texture& texture);
  /// What `Start` read, or else what is read now. Throws as `Texture::ReadPixels` does.
  MipLevels Take(const Texture& texture);
  /// Waits for whatever was started and not taken, and drops it.
  void Clear();

 private:
  int _smallestLevel;
  std::vector<std::pair<const Texture*, std::future<MipLevels>>> _pending;
};

}  // namespace zv
