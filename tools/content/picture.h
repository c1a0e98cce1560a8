#pragma once

#include <cstdint>
#include <vector>

#include "content/support.h"

namespace zv::content {

/// RGBA pixels, the top row first.
class Picture {
 public:
  /// A transparent picture.
  Picture(int width, int height);

  static Picture Load(const Path& file);
  void Save(const Path& file) const;

  /// Multiplies the colours by alpha, so that filtering never mixes in the colour of a transparent pixel.
  void Premultiply();
  /// Copies `source` to (x, y) and repeats its edges `border` pixels outwards.
  void PasteExtruded(const Picture& source, int x, int y, int border);

  struct Pixel {
    std::uint8_t red, green, blue, alpha;
  };

  int Width() const { return _width; }
  int Height() const { return _height; }
  Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
  const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

 private:
  int _width;
  int _height;
  std::vector<Pixel> _pixels;
};

}  // namespace zv::content
