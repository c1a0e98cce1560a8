#pragma once

#include <set>
#include <string>

#include "engine/base/process_state.h"

namespace zv {

/// The developers' switches for faking interstitial failures. A faked failure arrives as the ad network's own would.
class InterstitialWaterfallSimulator {
 public:
  static constexpr int SIMULATED_LATENCY_MS = 300;

  /// These units never fill.
  static inline const Owned<std::set<std::string>> NoFillAdUnitIds;
  /// Every show fails.
  static inline const Owned<bool> DisplayFail{false};

  /// True when a failure is on its way, and the network is not to be asked.
  static bool TryFailLoad(const std::string& unitId);
  static bool TryFailDisplay(const std::string& unitId);
};

}  // namespace zv
