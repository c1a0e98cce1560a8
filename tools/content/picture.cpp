/*
 * Moves 8-bit RGBA pixels between PNG files and memory through libpng's simplified API, and
 * prepares them for an atlas. The pixels lie row after row without padding, which is why Load and
 * Save can pass a row stride of 0.
 */
#include "content/picture.h"

#include <algorithm>

#include <png.h>

namespace zv::content {

Picture::Picture(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

Picture Picture::Load(const Path& file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&png, file.c_str())) Fail("cannot read {}: {}", file.string(), png.message);
  // Set between the two reading calls: the header has given the size by now, and libpng converts
  // whatever the file holds to this format.
  png.format = PNG_FORMAT_RGBA;
  Picture picture(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, picture._pixels.data(), 0, nullptr)) {
    Fail("cannot read {}: {}", file.string(), png.message);
  }
  return picture;
}

void Picture::Save(const Path& file) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(_width),
                .height = static_cast<png_uint_32>(_height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&png, file.c_str(), 0, _pixels.data(), 0, nullptr)) {
    Fail("cannot write {}: {}", file.string(), png.message);
  }
}

void Picture::Premultiply() {
  constexpr int kOpaque = 255;
  for (Pixel& pixel : _pixels) {
    // Adding half of 255 rounds to the nearest value: 100 at alpha 129 gives 13027 / 255 = 51,
    // where plain division would give 50.
    for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
      *channel = (*channel * pixel.alpha + kOpaque / 2) / kOpaque;
    }
  }
}

// The target needs room for the border on all four sides, as nothing is clipped here. Clamping
// repeats the edges: a source 2 wide with a border of 1 is read at columns 0, 0, 1, 1. An empty
// source is not allowed.
void Picture::PasteExtruded(const Picture& source, int x, int y, int border) {
  for (int row = -border; row < source._height + border; ++row) {
    const int from = std::clamp(row, 0, source._height - 1) * source._width;
    const int to = (y + row) * _width + x;
    for (int column = -border; column < source._width + border; ++column) {
      _pixels[to + column] = source._pixels[from + std::clamp(column, 0, source._width - 1)];
    }
  }
}

}  // namespace zv::content
