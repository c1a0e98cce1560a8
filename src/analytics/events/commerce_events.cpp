// The events of ads and purchases.

#include "analytics/analytics_event.h"
#include "analytics/firebase_tracker.h"
#include "platform/ads/ad_info.h"

namespace zv {

namespace {

/// In whole seconds, rounded down.
EventParam ResponseTime(int64_t latencyMillis) {
  // Both operands are integers, so the division drops the fraction: 1999 ms gives 1, and 999 ms
  // gives 0.
  constexpr int kMillisPerSecond = 1000;
  return {"response_time", latencyMillis / kMillisPerSecond};
}

}  // namespace

// An absent placement still adds the parameter, holding `std::nullopt`, whereas `LogPopupShow`
// leaves its optional parameter out.
void FirebaseTracker::LogAdCondition(AdType adType, std::optional<std::string_view> placement) {
  // Both arms build an `EventParam`, because the conditional operator needs one common type and
  // finds none between a text view and `std::nullopt`.
  AnalyticsEvent(
      "ad_condition",
      {{"ad_type", adType}, placement ? EventParam("placement", *placement) : EventParam("placement", std::nullopt)})
      .Queue();
}

void FirebaseTracker::LogAdRequest(AdType adType) { AnalyticsEvent("ad_request", {{"ad_type", adType}}).Queue(); }

// Shares the event name with `LogAdRequestStatusFail`; `status` tells the two apart. The empty
// `error` keeps that key present in both.
void FirebaseTracker::LogAdRequestStatusSuccess(AdType adType, const AdInfo* adInfo, std::string_view adTier) {
  // Without ad info nothing is sent, so such a success goes uncounted.
  if (!adInfo) return;
  AnalyticsEvent("ad_request_status", {{"ad_network", adInfo->networkName},
                                       {"ad_type", adType},
                                       {"placement", adInfo->placement},
                                       ResponseTime(adInfo->latencyMillis),
                                       {"status", "success"},
                                       {"error", ""},
                                       {"value", adInfo->revenue},
                                       {"ad_tier", adTier}})
      .Queue();
}

// The error info is a reference, so there is no null case as there is for a success. Network and
// placement go out empty, while `value` and `ad_tier` are left out altogether.
void FirebaseTracker::LogAdRequestStatusFail(AdType adType, const AdErrorInfo& errorInfo) {
  AnalyticsEvent("ad_request_status", {{"ad_network", ""},
                                       {"ad_type", adType},
                                       {"placement", ""},
                                       ResponseTime(errorInfo.latencyMillis),
                                       {"status", "fail"},
                                       {"error", errorInfo.code}})
      .Queue();
}

// Leaves at once instead of waiting in the queue, like the events of a failed show and an
// impression. It carries no revenue; `LogAdsImpression` does.
void FirebaseTracker::LogAdShow(AdType adType, const AdInfo* adInfo) {
  if (!adInfo) return;
  AnalyticsEvent("ad_show",
                 {{"ad_network", adInfo->networkName}, {"placement", adInfo->placement}, {"ad_type", adType}})
      .SendAtOnce();
}

// Sends its fields as they are, also the empty texts and the age of -1.
void FirebaseTracker::LogAdShowFail(const AdShowFailEvent& event) {
  AnalyticsEvent("ad_show_fail", {{"ad_type", event.adType},
                                  {"placement", event.placement},
                                  {"reason", event.reason},
                                  {"error", event.error},
                                  {"ad_tier", event.adTier},
                                  {"ad_age", event.adAgeSeconds}})
      .SendAtOnce();
}

// `value` is an amount in `currency`, so the two have to change together. The network goes out as
// `ad_source` here, but as `ad_network` in `LogAdShow`.
void FirebaseTracker::LogAdsImpression(const AdInfo* adInfo) {
  if (!adInfo) return;
  AnalyticsEvent("ad_impression", {{"ad_platform", "appLovin"},
                                   {"ad_source", adInfo->networkName},
                                   {"ad_format", adInfo->adFormat},
                                   {"ad_unit_name", adInfo->adUnitIdentifier},
                                   {"placement", adInfo->placement},
                                   {"currency", "USD"},
                                   {"value", adInfo->revenue}})
      .SendAtOnce();
}

// Serves both outcomes: `joined` tells them apart, and `reason` and the counts go out either way.
void FirebaseTracker::LogSegmentEvaluated(const SegmentEvaluatedEvent& event) {
  AnalyticsEvent("segment_evaluated", {{"segment_id", event.segmentId},
                                       {"joined", event.isJoined},
                                       {"reason", event.reason},
                                       {"level", event.level},
                                       {"iap_count", event.iapCount},
                                       {"ad_count", event.adCount},
                                       {"ecpm", event.ecpm}})
      .SendAtOnce();
}

// The position goes out under the key `source`, as in `LogProductView`, so clicks can be set
// against views.
void FirebaseTracker::LogPurchaseClick(GameProductId productId, ProductPosition position) {
  AnalyticsEvent("purchase_click", {{"product_id", productId}, {"source", position}}).Queue();
}

// Takes the position first, the reverse of `LogPurchaseClick`.
void FirebaseTracker::LogProductView(ProductPosition productPosition, GameProductId gameProductId) {
  AnalyticsEvent("product_view", {{"source", productPosition}, {"product_id", gameProductId}}).Queue();
}

}  // namespace zv
