#include "commerce/ads/interstitial_waterfall_simulator.h"

#include "platform/ads/ads_sdk.h"
#include "platform/platform.h"

namespace zv {
namespace {

constexpr int kLatencyMillis = InterstitialWaterfallSimulator::SIMULATED_LATENCY_MS;
constexpr float kLatencySeconds = kLatencyMillis / 1000.0f;

AdErrorInfo Simulated(AdErrorCode code) { return {code, "Simulated by cheat", kLatencyMillis}; }

Task<> FailLoad(std::string unitId) {
  co_await Delay(kLatencySeconds);
  Platform::Get().Ads().Interstitial.OnLoadFailed.Emit(unitId, Simulated(AdErrorCode::NoFill));
}

Task<> FailDisplay() {
  co_await Delay(kLatencySeconds);
  Platform::Get().Ads().Interstitial.OnDisplayFailed.Emit(Simulated(AdErrorCode::AdDisplayFailed));
}

}  // namespace

bool InterstitialWaterfallSimulator::TryFailLoad(const std::string& unitId) {
  if (!NoFillAdUnitIds.contains(unitId)) return false;
  FailLoad(unitId).Forget();
  return true;
}

bool InterstitialWaterfallSimulator::TryFailDisplay() {
  if (DisplayFail) FailDisplay().Forget();
  return DisplayFail;
}

}  // namespace zv
