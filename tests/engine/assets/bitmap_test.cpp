#include "engine/assets/bitmap.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

/// A picture of one channel value a pixel, the same in all four.
Bitmap Grey(int width, int height, const std::vector<int>& values) {
  Bitmap bitmap{width, height};
  for (const int value : values) bitmap.rgba.insert(bitmap.rgba.end(), 4, static_cast<std::uint8_t>(value));
  return bitmap;
}

std::vector<int> Values(const Bitmap& bitmap) {
  std::vector<int> values;
  for (std::size_t pixel = 0; pixel < bitmap.rgba.size(); pixel += 4) {
    EXPECT_TRUE(
        std::equal(bitmap.rgba.begin() + pixel + 1, bitmap.rgba.begin() + pixel + 4, bitmap.rgba.begin() + pixel));
    values.push_back(bitmap.rgba[pixel]);
  }
  return values;
}

TEST(BitmapTest, HalvingFiltersWhatLiesUnderEachPixel) {
  const struct {
    Bitmap from;
    int width, height;
    std::vector<int> values;
  } cases[] = {
      // Even sides: each pixel is the mean of a square of four, rounded.
      {Grey(4, 2, {0, 255, 10, 20, 100, 101, 30, 41}), 2, 1, {114, 25}},
      // An odd side: the middle of three takes the middle pixel alone.
      {Grey(3, 1, {0, 200, 50}), 1, 1, {200}},
      // Five to two: the centres fall a quarter of the way between neighbours.
      {Grey(5, 1, {0, 100, 200, 100, 0}), 2, 1, {75, 75}},
      // Never below one pixel.
      {Grey(1, 1, {77}), 1, 1, {77}},
      {Grey(1, 4, {0, 40, 80, 120}), 1, 2, {20, 100}},
  };
  for (const auto& [from, width, height, values] : cases) {
    const Bitmap halved = from.Halved();
    EXPECT_EQ(halved.width, width);
    EXPECT_EQ(halved.height, height);
    EXPECT_EQ(Values(halved), values);
  }
}

}  // namespace
}  // namespace zv
