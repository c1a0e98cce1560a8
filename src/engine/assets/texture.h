#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/assets/bitmap.h"

namespace zv {

/// A picture that sprites are cut from. Its colours are premultiplied by alpha. It costs no memory for pixels until
/// the renderer first draws it: the renderer then takes `ReadPixels`, uploads them and leaves its handle here. It
/// keeps only the mipmap levels that its draws show: none below the full size for a picture drawn at its size, and
/// not the full size for one that is only ever drawn small.
class Texture {
 public:
  using GpuHandle = std::uint32_t;
  /// Smaller levels would blend neighbours on an atlas page into each other.
  static constexpr int kLastMipLevel = 3;
  /// A range of mipmap levels, 0 being the full size. It is empty when `first > last`.
  struct Levels {
    int first = 0;
    int last = kLastMipLevel;

    bool IsEmpty() const { return first > last; }
    bool Contains(const Levels& other) const { return other.IsEmpty() || (first <= other.first && other.last <= last); }
    /// The smallest range that holds both.
    Levels Joined(const Levels& other) const {
      if (IsEmpty()) return other;
      if (other.IsEmpty()) return *this;
      return {std::min(first, other.first), std::max(last, other.last)};
    }
    bool operator==(const Levels&) const = default;
  };
  static constexpr Levels kNoLevels{1, 0};

  /// A page cut out of a larger one, for the few sprites that a view shows of it: the sprites keep their texture
  /// coordinates on the larger page, and the cut holds a block of its pixels around them. Its sides are powers of two,
  /// and it repeats: the larger page's pixel (x, y) lies at (x, y) modulo its sides. A draw then samples what it
  /// sampled on the larger page, to the bit, at each level whose sides the larger page's halve into exactly, and as
  /// long as it lies clear of the edge between two levels, where the device's measure of the span may round either way.
  struct Cut {
    const Texture* from = nullptr;

    /// The last level that the cut holds as the larger page does.
    int LastLevel() const { return LastExactLevel(from->Width(), from->Height()); }
  };
  /// The last level of a picture of that size whose pixels are each the mean of a block of the picture's own: down to
  /// it, the sides halve exactly.
  static int LastExactLevel(int width, int height) {
    int level = 0;
    while (level < kLastMipLevel && width % (2 << level) == 0 && height % (2 << level) == 0) ++level;
    return level;
  }

  /// An atlas page, which stays on disk until it is drawn.
  Texture(std::filesystem::path file, int width, int height, std::optional<Cut> cut = std::nullopt);
  explicit Texture(Bitmap pixels);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return _pixels.width; }
  int Height() const { return _pixels.height; }
  const std::optional<Cut>& GetCut() const { return _cut; }
  /// The size that its draws' texture coordinates are measured in: the larger page's, for a cut.
  int UvWidth() const { return _cut ? _cut->from->Width() : Width(); }
  int UvHeight() const { return _cut ? _cut->from->Height() : Height(); }

  /// Throws std::runtime_error when the page's file cannot be decoded.
  Bitmap ReadPixels() const;
  /// The page's mipmap levels ready for the graphics device (`TextureLevels`), when the content builder has written
  /// them beside it; otherwise empty, and the levels are made from `ReadPixels`.
  const std::filesystem::path& LevelsFile() const { return _levelsFile; }

  /// The levels that its draws have shown so far, which only widen: empty until it is first drawn.
  Levels LevelsShown() const { return _levelsShown; }
  void ShowLevels(const Levels& levels) const { _levelsShown = _levelsShown.Joined(levels); }
  /// Those that a copy should hold: the full size alone until the texture is drawn, and from then on the levels shown
  /// and no more. A page that the lobby draws at the full size and at half of it would otherwise hold a tenth more for
  /// levels that nothing samples; one that a later view draws smaller is read again with them.
  Levels LevelsToKeep() const { return _levelsShown.IsEmpty() ? Levels{0, 0} : _levelsShown; }
  /// Those that the renderer's copy has.
  Levels GpuLevels() const { return _gpuLevels; }

  /// The renderer's copy, or 0 while there is none.
  GpuHandle Gpu() const { return _gpu; }
  /// Remembers the renderer's copy. `release` frees it when the texture is destroyed, or in `ReleaseAllGpu`.
  void SetGpu(GpuHandle handle, std::function<void(GpuHandle)> release, Levels levels = {0, 0}) const;
  /// Frees the renderer's copy of every texture; for a renderer that is about to lose its context.
  static void ReleaseAllGpu();

 private:
  void ReleaseGpu() const;

  std::filesystem::path _file;
  std::filesystem::path _levelsFile;
  Bitmap _pixels;
  std::optional<Cut> _cut;
  mutable GpuHandle _gpu = 0;
  mutable Levels _gpuLevels = kNoLevels;
  mutable Levels _levelsShown = kNoLevels;
  mutable std::function<void(GpuHandle)> _release;
};

}  // namespace zv
