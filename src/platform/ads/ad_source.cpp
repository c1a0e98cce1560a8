/*
 * Answers a request for an ad with a made-up one, or with an error when the source has no fill or
 * the ads service is unavailable. Failure is emitted here, but success is just returned, so the
 * caller has to store the ad and emit its loading.
 */
#include "platform/ads/ad_source.h"

#include "platform/outside_world.h"

namespace zv {
namespace {

constexpr int kLatencyMillis = 16;

}  // namespace

Task<std::optional<AdInfo>> AdSource::Fetch(std::string unitId, const AdEvents* events) const {
  // The wait keeps a failure from being emitted inside the caller's own request.
  co_await NextFrame();
  if (hasFill && world.IsAvailable(OutsideService::Ads)) {
    co_return AdInfo{.adUnitIdentifier = unitId,
                     .adFormat = format,
                     .networkName = "Local",
                     .creativeIdentifier = "placeholder",
                     .revenue = revenue,
                     .latencyMillis = kLatencyMillis};
  }
  // Being offline is reported ahead of a lack of fill when both hold.
  events->OnLoadFailed.Emit(unitId, world.IsOffline()
                                        ? AdErrorInfo{AdErrorCode::NoNetwork, "The device is offline", kLatencyMillis}
                                        : AdErrorInfo{AdErrorCode::NoFill, "There is no ad to show", kLatencyMillis});
  co_return std::nullopt;
}

}  // namespace zv
