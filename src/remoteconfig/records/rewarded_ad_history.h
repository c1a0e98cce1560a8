#pragma once

#include <cstdint>
#include <span>

namespace zv {

struct RewardedStats {
  int adCount = 0;
  /// The revenue of a thousand such ads.
  double ecpm = 0;
};

/// A view of the player's first rewarded ads, oldest first. A window is in hours since the first play; 0 or less is
/// no window.
class RewardedAdHistory {
 public:
  RewardedAdHistory() = default;
  RewardedAdHistory(std::span<const double> revenues, std::span<const int64_t> elapsedSeconds)
      : _revenues(revenues), _elapsedSeconds(elapsedSeconds) {}

  int Count() const;
  double GetRevenue(int index) const;
  double GetElapsedHours(int index) const;
  bool IsInWindow(int index, int windowHours) const;
  /// Over the first `maxAds` ads in the window.
  RewardedStats GetStats(int maxAds, int windowHours) const;
  /// Whether the latest ad is one of those.
  bool IsLatestCounted(int maxAds, int windowHours) const;

 private:
  size_t Checked(int index) const;

  std::span<const double> _revenues;
  std::span<const int64_t> _elapsedSeconds;
};

}  // namespace zv
