#pragma once

#include <algorithm>

namespace zv {

/// The seconds to wait before loading an ad again, after that many failures in a row: 2, 4, 8, and so on up to 64.
constexpr float RetryDelay(int failures) {
  constexpr int kMaxBackoffExponent = 6;
  return static_cast<float>(1 << std::min(kMaxBackoffExponent, failures));
}

}  // namespace zv
