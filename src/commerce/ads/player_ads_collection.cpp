#include "commerce/ads/player_ads_collection.h"

#include "core/time/time_service.h"

namespace zv {

int64_t PlayerAdsCollection::GetRemainTime() const {
  if (RemoveAdDuration == -1) return -1;
  const TimeSpan left =
      RemoveAdActiveTime.AddSeconds(static_cast<double>(RemoveAdDuration)) - TimeService::CurrentTime();
  return std::max<int64_t>(0, left.Ticks() / TimeSpan::kTicksPerSecond);
}

}  // namespace zv
