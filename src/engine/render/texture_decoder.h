#pragma once

#include <memory>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/assets/texture.h"

namespace zv {

/// A texture's mipmap levels by number, from the full size down. Those below the range that was read are empty.
using MipLevels = std::vector<Bitmap>;

/// Reads the texture and makes its levels down to the last of `levels`, or to one of a single pixel, keeping only
/// those in the range: each larger one is let go as soon as the next is made. Throws as `Texture::ReadPixels` does.
MipLevels ReadLevels(const Texture& texture, Texture::Levels levels);

/// Reads the textures that a frame is about to upload, a few at a time on threads of their own, each with the mipmap
/// levels that it shows: a view that brings several new atlas pages then waits for them side by side, and the
/// graphics device is left only to copy them. They are read in the order in which they were started.
class TextureDecoder {
 public:
  TextureDecoder();
  TextureDecoder(const TextureDecoder&) = delete;
  TextureDecoder& operator=(const TextureDecoder&) = delete;
  ~TextureDecoder();

  /// Has a texture's levels read, unless that is already under way. The texture must outlive `Take` or `Clear`.
  void Start(const Texture& texture, Texture::Levels levels);
  /// What `Start` had read, or else what is read now: either way, the levels it was given. Throws as `ReadLevels`.
  MipLevels Take(const Texture& texture, Texture::Levels levels);
  /// Drops whatever was started and not taken, once the reads under way have ended.
  void Clear();

 private:
  struct Reading;

  void StartWhatFits();

  std::vector<std::pair<const Texture*, Texture::Levels>> _queued;
  std::vector<std::unique_ptr<Reading>> _running;
};

}  // namespace zv
