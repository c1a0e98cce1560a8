#pragma once

#include <limits>

namespace zv {

/// The sum, or the nearest `int` to it: for counts that must never wrap around.
constexpr int SaturatingAdd(int a, int b) {
  using Limits = std::numeric_limits<int>;
  if (b > 0 && a > Limits::max() - b) return Limits::max();
  if (b < 0 && a < Limits::min() - b) return Limits::min();
  return a + b;
}

}  // namespace zv
