#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/bitmap.h"

namespace zv {

/// A picture's mipmap levels, from the full size down, as the graphics device takes them: each level is rows of RGBA
/// cut into bands, and each band is compressed on its own with LZ4 and carries a checksum, which LZ4 does not keep.
/// Reading one costs little more than copying it, and a level goes to the device a band at a time, so that its pixels
/// are never all in memory at once. The content builder writes one beside each atlas page, with the levels that
/// `Bitmap::Halved` makes.
class TextureLevels {
 public:
  static constexpr std::string_view kExtension = ".levels";

  /// The levels of a picture that a texture may keep, each the previous one halved, down to the last a texture keeps
  /// or to a single pixel.
  static std::vector<Bitmap> Make(Bitmap picture);
  /// Throws std::runtime_error when the file cannot be written.
  static void Write(const std::filesystem::path& file, std::span<const Bitmap> levels);

  /// Reads the file's table of levels, and keeps the file open for its bands; throws std::runtime_error when it cannot,
  /// or when the table is damaged.
  explicit TextureLevels(const std::filesystem::path& file);

  int Count() const { return static_cast<int>(_levels.size()); }
  int Width(int level) const { return _levels.at(level).width; }
  int Height(int level) const { return _levels.at(level).height; }

  /// Rows in each band of the level but perhaps the last, which holds what is left.
  int BandRows(int level) const { return _levels.at(level).bandRows; }
  int Bands(int level) const { return static_cast<int>(_levels.at(level).checksums.size()); }
  /// Unpacks a band into `rgba`, which has room for `BandRows` rows of the level. Throws std::runtime_error when it is
  /// damaged.
  void ReadBand(int level, int band, std::uint8_t* rgba);
  /// Unpacks a level in order, handing each band of rows to `take` with the first row's number, the number of rows
  /// and their pixels. Throws as `ReadBand`.
  void Read(int level, const std::function<void(int row, int rows, const std::uint8_t* rgba)>& take);

 private:
  struct Level {
    int width = 0;
    int height = 0;
    int bandRows = 0;
    /// Where each band's compressed bytes start in the file, and one past the last.
    std::vector<std::size_t> bandStarts;
    std::vector<std::uint32_t> checksums;
  };

  std::filesystem::path _file;
  /// Read a band at a time: no more than a band's compressed bytes are in memory either.
  std::ifstream _in;
  std::vector<char> _packed;
  std::vector<Level> _levels;
};

}  // namespace zv
