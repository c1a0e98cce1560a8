#pragma once

#include <cstdint>

namespace zv {

struct AdConstant {
  /// The length of a remove-ads period that never ends.
  static constexpr int64_t INFINITY_DURATION = -1;
  /// The revenue history holds this many rewarded ads, from this many hours after the first play.
  static constexpr int REWARDED_REVENUE_MAX_ADS = 10;
  static constexpr int REWARDED_REVENUE_WINDOW_HOURS = 72;
  /// Over how many ads a segment that counts none takes the eCPM.
  static constexpr int REWARDED_ECPM_DEFAULT_MAX_ADS = 4;
};

}  // namespace zv
