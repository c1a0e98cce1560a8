#pragma once

#include <map>
#include <string>

#include "platform/ads/ad_source.h"

namespace zv {

/// The interstitial or the rewarded units. A unit holds one ad, which is spent by showing it.
///
/// A placeholder covers the screen for a few seconds unless it is closed sooner, and game time stands still meanwhile,
/// as it does on a phone. A show ends in either `OnDisplayFailed` or `OnHidden`; a reward comes before the latter.
class FullscreenAds : public AdEvents {
 public:
  struct Kind {
    /// The name of the placeholder's node.
    std::string name;
    bool paysReward = false;
    float playSeconds = 0;
    /// How long a loaded ad keeps; 0 is for ever.
    double shelfLifeSeconds = 0;
  };

  FullscreenAds(AdSource source, Kind kind) : _source(std::move(source)), _kind(std::move(kind)) {}

  void Load(std::string unitId) { Fetch(std::move(unitId)).Forget(); }
  bool IsReady(const std::string& unitId) const;
  void Show(const std::string& unitId, std::string placement);

  Signal<const AdInfo&> OnDisplayed;
  Signal<const AdErrorInfo&> OnDisplayFailed;
  Signal<const AdInfo&> OnReceivedReward;
  Signal<const AdInfo&> OnHidden;

 private:
  struct LoadedAd {
    AdInfo info;
    double unixTime = 0;
  };

  Task<> Fetch(std::string unitId);
  Task<> Present(std::optional<AdInfo> ad);
  /// True when it ran to its end.
  Task<bool> Play(AdInfo ad);

  AdSource _source;
  Kind _kind;
  std::map<std::string, LoadedAd> _loaded;
};

}  // namespace zv
