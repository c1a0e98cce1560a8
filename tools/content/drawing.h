#pragma once

#include <array>

#include "content/support.h"

namespace zv::content {

/// An SVG file and what its root element says about the sprite that it becomes.
struct Drawing {
  Path file;
  std::string source;
  double width = 0;
  double height = 0;
  /// Left, top, right, bottom.
  std::array<double, 4> slice{};
  std::array<double, 2> pivot{0.5, 0.5};
  double pixelsPerUnit = 100;

  static Drawing Read(const Path& file);
};

}  // namespace zv::content
