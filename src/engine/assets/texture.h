#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/assets/bitmap.h"

namespace zv {

/// A picture that sprites are cut from. Its colours are premultiplied by alpha. It costs no memory for pixels until
/// the renderer first draws it: the renderer then takes `ReadPixels`, uploads them and leaves its handle here.
class Texture {
 public:
  using GpuHandle = std::uint32_t;

  /// An atlas page, which stays on disk until it is drawn.
  Texture(std::filesystem::path file, int width, int height);
  explicit Texture(Bitmap pixels);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return _pixels.width; }
  int Height() const { return _pixels.height; }

  /// Throws std::runtime_error when the page's file cannot be decoded.
  Bitmap ReadPixels() const;

  /// The renderer's copy, or 0 while there is none.
  GpuHandle Gpu() const { return _gpu; }
  /// Remembers the renderer's copy. `release` frees it when the texture is destroyed, or in `ReleaseAllGpu`.
  void SetGpu(GpuHandle handle, std::function<void(GpuHandle)> release) const;
  /// Frees the renderer's copy of every texture; for a renderer that is about to lose its context.
  static void ReleaseAllGpu();

 private:
  void ReleaseGpu() const;

  std::filesystem::path _file;
  Bitmap _pixels;
  mutable GpuHandle _gpu = 0;
  mutable std::function<void(GpuHandle)> _release;
};

}  // namespace zv
