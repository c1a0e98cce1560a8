#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commerce/ads/ads_config_data.h"
#include "core/types/ad_type.h"
#include "engine/task/task.h"
#include "engine/values/date_time.h"
#include "platform/ads/ad_info.h"

namespace zv {

/// Keeps one interstitial ready from a chain of units. A pass loads them from the top until one fills. When none does,
/// the last is tried again with a growing wait: for ever if it is the only one, and else three times, after which the
/// next request to show starts over. Every close, display failure and expiry begins a new pass.
class InterstitialWaterfall {
 public:
  /// Rows without a unit id are left out.
  explicit InterstitialWaterfall(const std::vector<AdsInterWaterfallCsv>& rows);

  std::vector<std::string> AdUnitIds() const;
  /// These two stop the ad network from loading on its own: before it starts, and once it has.
  void DisableBackToBack() const;
  void DisableAutoRetries() const;

  /// Begins a pass unless an ad is loading or ready.
  void Start();
  /// Begins a pass without waiting for a retry, and whatever `AdsService::CanLoadInterstitialAds` says.
  void ForceStart();
  /// Finding that the ready ad has expired begins a pass.
  bool IsReady();
  /// Only after `IsReady` has said yes.
  void Show(const std::string& placement);
  void OnShowNotReady(const std::string& placement);

  // The ad network's events.

  void OnLoaded(const AdInfo& ad);
  void OnLoadFailed(const std::string& unitId, const AdErrorInfo& error);
  void OnDisplayFailed(const AdErrorInfo& error);
  void OnHidden();

 private:
  static constexpr int kNone = -1;

  struct AdUnit {
    std::string Id;
    /// The tier and the unit's number within it, as in "high#2".
    std::string Label;
    int Requests = 0;
    int Fills = 0;
    bool IsLoading = false;
    std::optional<DateTime> LoadedAt;

    /// -1 before the first fill.
    int AgeSeconds() const;
    std::string Describe() const;
  };

  /// An ad as the reports name it.
  struct AdStamp {
    std::string label;
    int age = -1;
  };

  bool IsSingleUnit() const { return _units.size() == 1; }
  int LastIndex() const { return static_cast<int>(_units.size()) - 1; }
  bool HasRetriesLeft() const;
  /// Logs an id that is not in the chain.
  int IndexOf(const std::string& unitId) const;
  bool CanLoad() const;
  void BeginCycle();
  void Request(int index);
  void Load(int index);
  void SetReady(int index);
  void BackOff(const AdErrorInfo& error);
  Task<> RetryLastUnit(float delay);
  AdShowFailReason NotReadyReason() const;
  std::string Stage() const;
  void LogStatistics() const;

  std::vector<AdUnit> _units;
  int _loadingIndex = kNone;
  int _readyIndex = kNone;
  bool _isRetryingDefault = false;
  int _backoffAttempt = 0;
  bool _ignoreLoadGate = false;
  CancelSource _retryCts;
  AdStamp _showing;
  std::string _showingPlacement;
  /// Kept until it has been reported, or another ad is ready.
  std::optional<AdStamp> _expired;
  int _shown = 0;
  int _displayFailed = 0;
};

}  // namespace zv
