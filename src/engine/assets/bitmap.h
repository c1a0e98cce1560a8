#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zv {

/// Pixels in memory: four bytes each (red, green, blue, alpha), the top row first, no gap between rows.
struct Bitmap {
  static constexpr int kBytesPerPixel = 4;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  /// Decodes a PNG file; throws std::runtime_error when it cannot.
  static Bitmap Load(const std::filesystem::path& file);

  /// The next smaller mipmap level: half the size, rounded down but never below one pixel. Each pixel is filtered
  /// linearly at the point under its centre, as a graphics device does when it makes the level itself.
  Bitmap Halved() const;
};

}  // namespace zv
