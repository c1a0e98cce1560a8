#pragma once

#include <vector>

namespace zv::content {

struct Size {
  int width = 0;
  int height = 0;
};

struct PackedPage {
  struct Place {
    /// Which of the given rectangles lies here.
    int index;
    int x;
    int y;
  };

  Size size;
  std::vector<Place> places;
};

/// Lays rectangles out on few pages, each as small as it can be made. No side of either exceeds `maxSide`.
std::vector<PackedPage> Pack(const std::vector<Size>& sizes, int maxSide);

}  // namespace zv::content
