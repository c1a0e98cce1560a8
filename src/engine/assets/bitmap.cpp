/*
 * Decodes PNG files into RGBA bytes and makes the next smaller mipmap level from them. `Halved`
 * averages squares of four pixels when both sides are even. Otherwise `Taps` works out two source
 * neighbours and a weight for each target column and row, and the rows are blended across and then
 * down in whole numbers.
 */
#include "engine/assets/bitmap.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <png.h>

namespace zv {
namespace {

/// Where a pixel of the smaller picture takes its colour from, along one axis: two neighbours, and the share of the
/// second in 256ths.
struct Tap {
  int first = 0;
  int second = 0;
  std::uint32_t weight = 0;
};

std::vector<Tap> Taps(int from, int to) {
  std::vector<Tap> taps(static_cast<std::size_t>(to));
  const double scale = static_cast<double>(from) / to;
  for (int index = 0; index < to; ++index) {
    // The centre of the target pixel, measured in source pixels. From 5 to 2 the scale is 2.5:
    // pixel 0 lies at 0.75, so it takes pixels 0 and 1 with weight 192; pixel 1 lies at 3.25 and
    // takes 3 and 4 with weight 64.
    const double point = (index + 0.5) * scale - 0.5;
    const double floor = std::floor(point);
    const int first = std::clamp(static_cast<int>(floor), 0, from - 1);
    // At the last source pixel both neighbours are the same one, so the weight no longer matters.
    // Rounding can bring the weight up to 256 but not beyond, so `kOne - weight` cannot wrap below
    // 0.
    taps[index] = {.first = first,
                   .second = std::min(first + 1, from - 1),
                   .weight = static_cast<std::uint32_t>(std::lround((point - floor) * 256))};
  }
  return taps;
}

}  // namespace

Bitmap Bitmap::Halved() const {
  constexpr std::uint32_t kOne = 256;
  constexpr int kChannels = kBytesPerPixel;
  const Bitmap& source = *this;
  // A side of 1 stays 1: a bitmap of 1 by 8 becomes 1 by 4, by way of the filter, since 1 is odd.
  Bitmap halved{std::max(1, width / 2), std::max(1, height / 2)};
  const std::size_t rowValues = static_cast<std::size_t>(halved.width) * kChannels;
  halved.rgba.resize(rowValues * halved.height);

  if (width % 2 == 0 && height % 2 == 0) {
    // Each pixel is the rounded mean of a square of four, as the filter below would make it, only sooner.
    const std::size_t stride = static_cast<std::size_t>(width) * kChannels;
    for (int y = 0; y < halved.height; ++y) {
      const std::uint8_t* upper = source.rgba.data() + 2 * static_cast<std::size_t>(y) * stride;
      const std::uint8_t* lower = upper + stride;
      std::uint8_t* out = halved.rgba.data() + y * rowValues;
      for (int x = 0; x < halved.width; ++x) {
        for (int channel = 0; channel < kChannels; ++channel) {
          const int at = 2 * x * kChannels + channel;
          // Adding 2 before the division rounds to the nearest: 10, 11, 11 and 11 make 43, and 45
          // / 4 gives 11, where 43 / 4 would give 10.
          out[x * kChannels + channel] = static_cast<std::uint8_t>(
              (upper[at] + upper[at + kChannels] + lower[at] + lower[at + kChannels] + 2) / 4);
        }
      }
    }
    return halved;
  }

  const std::vector<Tap> columns = Taps(width, halved.width);
  const std::vector<Tap> rows = Taps(height, halved.height);

  // Across first, into rows of 256ths, then down.
  const auto across = [&](int y, std::vector<std::uint32_t>& row) {
    const std::uint8_t* line = source.rgba.data() + static_cast<std::ptrdiff_t>(y) * width * kChannels;
    for (int x = 0; x < halved.width; ++x) {
      const Tap& tap = columns[x];
      for (int channel = 0; channel < kChannels; ++channel) {
        row[x * kChannels + channel] = line[tap.first * kChannels + channel] * (kOne - tap.weight) +
                                       line[tap.second * kChannels + channel] * tap.weight;
      }
    }
  };
  std::vector<std::uint32_t> upper(rowValues);
  std::vector<std::uint32_t> lower(rowValues);
  for (int y = 0; y < halved.height; ++y) {
    const Tap& tap = rows[y];
    across(tap.first, upper);
    across(tap.second, lower);
    std::uint8_t* out = halved.rgba.data() + y * rowValues;
    for (std::size_t value = 0; value < rowValues; ++value) {
      // Two weights in 256ths make a sum in 65536ths, and half of that is added for rounding. The
      // largest sum, 255 * 65536 + 32768, fits easily into 32 bits.
      out[value] = static_cast<std::uint8_t>(
          (upper[value] * (kOne - tap.weight) + lower[value] * tap.weight + kOne * kOne / 2) / (kOne * kOne));
    }
  }
  return halved;
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  // Decoded straight into the bitmap's own memory: there is never a second copy of the pixels.
  png_image png{.version = PNG_IMAGE_VERSION};
  // Frees what libpng holds on each way out, including the throws below.
  const std::unique_ptr<png_image, decltype(&png_image_free)> freed(&png, png_image_free);
  const auto failure = [&] {
    return std::runtime_error(fmt::format("cannot decode {}: {}", file.string(), png.message));
  };
  if (!png_image_begin_read_from_file(&png, file.c_str())) throw failure();
  // Makes libpng convert greyscale, palette and other kinds to four bytes per pixel. It must be
  // set before `PNG_IMAGE_SIZE`, which is worked out from the format.
  png.format = PNG_FORMAT_RGBA;
  Bitmap bitmap{static_cast<int>(png.width), static_cast<int>(png.height)};
  bitmap.rgba.resize(PNG_IMAGE_SIZE(png));
  // A row stride of 0 means rows without a gap, as `Bitmap` requires.
  if (!png_image_finish_read(&png, nullptr, bitmap.rgba.data(), 0, nullptr)) throw failure();
  return bitmap;
}

}  // namespace zv
