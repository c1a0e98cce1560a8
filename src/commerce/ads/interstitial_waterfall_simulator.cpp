/*
 * Replaces a call to the ad network with a delayed failure event, sent through the same
 * `ForwardEvent` entry, so that the waterfall's own handlers run. Both switches are read at the
 * moment of the call.
 */
#include "commerce/ads/interstitial_waterfall_simulator.h"

#include "engine/serial/value.h"
#include "platform/ads/ads_sdk.h"
#include "platform/platform.h"

namespace zv {
namespace {

constexpr int kLatencyMillis = InterstitialWaterfallSimulator::SIMULATED_LATENCY_MS;
constexpr float kLatencySeconds = kLatencyMillis / 1000.0f;

/// Arrives as the network's own event of that name would, after the network's usual wait.
Task<> Fail(std::string eventName, std::string unitId, AdErrorCode code) {
  // The strings are taken by value, because this coroutine outlives the call that started it. The
  // wait is 0.3 seconds, matching the 300 ms that the event reports.
  co_await Delay(kLatencySeconds);
  Platform::Get().Ads().ForwardEvent(Value::Object({{"name", eventName},
                                                    {"adUnitId", unitId},
                                                    {"errorCode", static_cast<int>(code)},
                                                    {"errorMessage", "Simulated by cheat"},
                                                    {"latencyMillis", kLatencyMillis}}));
}

}  // namespace

bool InterstitialWaterfallSimulator::TryFailLoad(const std::string& unitId) {
  // On false nothing has been sent, and the caller must ask the network itself.
  if (!NoFillAdUnitIds->contains(unitId)) return false;
  Fail("OnInterstitialLoadFailedEvent", unitId, AdErrorCode::NoFill).Forget();
  return true;
}

bool InterstitialWaterfallSimulator::TryFailDisplay(const std::string& unitId) {
  if (DisplayFail) Fail("OnInterstitialAdFailedToDisplayEvent", unitId, AdErrorCode::AdDisplayFailed).Forget();
  return DisplayFail;
}

}  // namespace zv
