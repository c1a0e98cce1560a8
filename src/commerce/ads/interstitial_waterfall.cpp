/*
 * Works as a state machine driven by the ad network's events. `Start` and `ForceStart` lead
 * through `BeginCycle` and `Request` to `Load`, and `OnLoaded` or `OnLoadFailed` later decides
 * whether the pass ends, moves to the next unit or backs off. `_loadingIndex` and `_readyIndex`
 * are never both set, and `_isRetryingDefault` marks the time after a whole pass has failed.
 * `Show` empties the ready slot, so that the close or display failure that follows can start the
 * next pass.
 */
#include "commerce/ads/interstitial_waterfall.h"

#include <map>

#include "analytics/firebase_tracker.h"
#include "commerce/ads/ads_service.h"
#include "commerce/ads/interstitial_waterfall_simulator.h"
#include "commerce/ads/retry_delay.h"
#include "core/log/log_helper.h"
#include "core/time/time_service.h"
#include "engine/values/text.h"
#include "platform/ads/ads_sdk.h"
#include "platform/platform.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

constexpr std::string_view kLogTag = "AdWF";
constexpr int kMaxDefaultRetries = 3;
// Revenue is per impression, so 0.0125 is logged as an ecpm of 12.50.
constexpr int kImpressionsPerEcpm = 1000;

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
  LogHelper::Log(kLogTag, "[inter] " + fmt::format(format, std::forward<Args>(args)...));
}

FullscreenAds& Interstitials() { return Platform::Get().Ads().Interstitial; }

std::string CodeOf(const AdErrorInfo& error) {
  return fmt::format("code={} {}", static_cast<int>(error.code), error.code);
}

}  // namespace

int InterstitialWaterfall::AdUnit::AgeSeconds() const {
  return LoadedAt ? static_cast<int>((TimeService::DeviceTime() - *LoadedAt).TotalSeconds()) : -1;
}

std::string InterstitialWaterfall::AdUnit::Describe() const { return fmt::format("{}({})", Label, Id); }

InterstitialWaterfall::InterstitialWaterfall(const std::vector<AdsInterWaterfallCsv>& rows) {
  std::map<InterstitialAdTier, int> unitsOfTier;
  std::vector<std::string> order;
  for (const AdsInterWaterfallCsv& row : rows) {
    // Skipped before the tier is counted, so the numbers have no gaps: usable rows high, high, low
    // become high#1, high#2, low#1.
    if (row.adUnitAndroid.empty()) continue;
    _units.push_back({.Id = row.adUnitAndroid, .Label = fmt::format("{}#{}", row.type, ++unitsOfTier[row.type])});
    order.push_back(_units.back().Describe());
  }
  Trace("order: {}{}", Join(order, " → "), IsSingleUnit() ? " (single unit → MAX default load)" : "");
}

std::vector<std::string> InterstitialWaterfall::AdUnitIds() const {
  std::vector<std::string> ids;
  ids.reserve(_units.size());
  for (const AdUnit& unit : _units) ids.push_back(unit.Id);
  return ids;
}

void InterstitialWaterfall::DisableBackToBack() const {
  // With a single unit the parameter stays unset, and loading is left to the network's own
  // behaviour.
  if (IsSingleUnit()) return;
  const std::string ids = Join(AdUnitIds(), ",");
  Platform::Get().Ads().SetExtraParameter("disable_b2b_ad_unit_ids", ids);
  Trace("B2B disabled: {}", ids);
}

void InterstitialWaterfall::DisableAutoRetries() const {
  if (IsSingleUnit()) return;
  for (const AdUnit& unit : _units) {
    Platform::Get().Ads().SetInterstitialExtraParameter(unit.Id, "disable_auto_retries", "true");
  }
  Trace("auto retries disabled: {} units", _units.size());
}

void InterstitialWaterfall::Start() {
  // A retry that is still waiting has both indices at `kNone`, so it does not block a start;
  // `BeginCycle` cancels it.
  if (_loadingIndex != kNone || _readyIndex != kNone || _units.empty()) return;
  _ignoreLoadGate = false;
  BeginCycle();
}

void InterstitialWaterfall::ForceStart() {
  if (_units.empty()) return Trace("force start: no ad unit id");
  // A first pass under way is left alone, but a retry may be replaced even while its load runs.
  // That unit keeps `IsLoading`, so the new pass will not request it twice.
  if (_readyIndex != kNone || (_loadingIndex != kNone && !_isRetryingDefault)) return;
  _backoffAttempt = 0;
  // Must be set before `BeginCycle`, which checks the gate at once. It also holds for the retries
  // of this pass, until `Start` or `OnShowNotReady` clears it.
  _ignoreLoadGate = true;
  Trace("force start");
  BeginCycle();
}

bool InterstitialWaterfall::CanLoad() const {
  if (_ignoreLoadGate || PlayerService::AdsService().CanLoadInterstitialAds()) return true;
  Trace("skip load: inter disabled (remote config / remove ad)");
  return false;
}

void InterstitialWaterfall::BeginCycle() {
  // Without this, the old wait could end in the middle of the new pass and request the last unit.
  _retryCts.Cancel();
  _isRetryingDefault = false;
  _loadingIndex = kNone;
  Request(0);
}

void InterstitialWaterfall::Request(int index) {
  // The gate is checked and a request logged once per pass or retry, not per unit, because the
  // step to the next unit calls `Load` directly. A refused pass leaves `_loadingIndex` at `kNone`,
  // so a later `Start` can try again.
  if (!CanLoad()) return;
  FirebaseTracker::LogAdRequest(AdType::inter);
  Load(index);
}

void InterstitialWaterfall::Load(int index) {
  _loadingIndex = index;
  AdUnit& unit = _units[index];
  // The event of the earlier request will now match `_loadingIndex` and carry the chain on, so no
  // second load is needed.
  if (unit.IsLoading) {
    Trace("{} ⏳ {} still loading from previous request → wait", Stage(), unit.Describe());
  } else if (Interstitials().IsReady(unit.Id)) {
    Trace("{} ✔ {} already in MAX cache → use it", Stage(), unit.Describe());
    SetReady(index);
  } else {
    unit.IsLoading = true;
    ++unit.Requests;
    Trace("{} ▶ LOAD {}", Stage(), unit.Describe());
    // A faked failure comes back through the usual event, so the unit counts as loading in both
    // cases.
    if (!InterstitialWaterfallSimulator::TryFailLoad(unit.Id)) Interstitials().Load(unit.Id);
  }
}

void InterstitialWaterfall::SetReady(int index) {
  // An expiry not yet reported is dropped here, or a later failed show would blame an ad that has
  // since been replaced.
  _expired.reset();
  _isRetryingDefault = false;
  _loadingIndex = kNone;
  _readyIndex = index;
  _backoffAttempt = 0;
}

int InterstitialWaterfall::IndexOf(const std::string& unitId) const {
  // A table may name a unit twice; the answer then belongs to the row that asked.
  if (_loadingIndex != kNone && _units[_loadingIndex].Id == unitId) return _loadingIndex;
  // For units A, B, A with the third loading, an event for A gives 2 above; when no load of A is
  // current, this gives 0.
  const auto unit = std::ranges::find(_units, unitId, &AdUnit::Id);
  if (unit != _units.end()) return static_cast<int>(unit - _units.begin());
  Trace("ignore callback from {}: not in waterfall", unitId);
  return kNone;
}

void InterstitialWaterfall::OnLoaded(const AdInfo& ad) {
  const int index = IndexOf(ad.adUnitIdentifier);
  if (index == kNone) return;
  AdUnit& unit = _units[index];
  unit.IsLoading = false;
  ++unit.Fills;
  unit.LoadedAt = TimeService::DeviceTime();
  FirebaseTracker::LogAdRequestStatusSuccess(AdType::inter, &ad, unit.Label);

  const std::string network = fmt::format("network={} ecpm={:.2f} latency={}ms", ad.networkName,
                                          ad.revenue * kImpressionsPerEcpm, ad.latencyMillis);
  // A load left over from an abandoned retry can end here. The ad counts as a fill but does not
  // become the ready one; `Load` finds it in the cache when the chain reaches its unit.
  if (index != _loadingIndex) {
    return Trace("✔ {} loaded outside current chain → kept in MAX cache {}", unit.Describe(), network);
  }
  Trace("{} ✔ {} loaded {}", Stage(), unit.Describe(), network);
  SetReady(index);
}

void InterstitialWaterfall::OnLoadFailed(const std::string& unitId, const AdErrorInfo& error) {
  const int index = IndexOf(unitId);
  if (index == kNone) return;
  AdUnit& unit = _units[index];
  unit.IsLoading = false;

  const std::string failure = fmt::format("{} latency={}ms", CodeOf(error), error.latencyMillis);
  if (index != _loadingIndex) {
    FirebaseTracker::LogAdRequestStatusFail(AdType::inter, error);
    return Trace("✖ {} failed outside current chain {}", unit.Describe(), failure);
  }
  Trace("{} ✖ {} fail {}", Stage(), unit.Describe(), failure);
  // With three units, failures at 0 and 1 go on to 1 and 2, and the one at 2 backs off. A retry is
  // already at the last index, so its failure backs off again.
  if (index < LastIndex()) {
    Load(index + 1);
  } else {
    BackOff(error);
  }
}

// The count is raised before this is asked, so 1, 2 and 3 allow a retry and 4 ends them.
bool InterstitialWaterfall::HasRetriesLeft() const { return IsSingleUnit() || _backoffAttempt <= kMaxDefaultRetries; }

void InterstitialWaterfall::BackOff(const AdErrorInfo& error) {
  // Read before the flag and the counter change, so that the first failure is logged as "chain"
  // and not as "retry#1".
  const std::string failedStage = Stage();
  _loadingIndex = kNone;
  FirebaseTracker::LogAdRequestStatusFail(AdType::inter, error);
  // Stays set when the retries run out, which lets `OnShowNotReady` see that a restart is due.
  _isRetryingDefault = true;
  ++_backoffAttempt;
  if (!HasRetriesLeft())
    return Trace("{} failed → out of {} retries, wait for next show", failedStage, kMaxDefaultRetries);

  // With several units the waits are 2, 4 and 8 seconds; a single unit goes on up to 64 and stays
  // there.
  const float delay = RetryDelay(_backoffAttempt);
  Trace("{} failed → retry {} after {}s", failedStage, _units.back().Describe(), delay);
  RetryLastUnit(delay).Forget();
}

Task<> InterstitialWaterfall::RetryLastUnit(float delay) {
  co_await Delay(delay, _retryCts.Restart());
  Request(LastIndex());
}

bool InterstitialWaterfall::IsReady() {
  if (_readyIndex == kNone) return false;
  const AdUnit& unit = _units[_readyIndex];
  if (Interstitials().IsReady(unit.Id)) return true;

  // Recorded before `Start`, which may find a cached ad at once and clear it again through
  // `SetReady`. This call still answers false then, and the next one can answer true.
  _expired = {unit.Label, unit.AgeSeconds()};
  Trace("{} no longer ready (age {}s) → new cycle", unit.Describe(), _expired->age);
  _readyIndex = kNone;
  Start();
  return false;
}

void InterstitialWaterfall::Show(const std::string& placement) {
  // The slot is emptied first, as a filled one would make the later `Start` do nothing. With no
  // ready ad the index is -1, and `at` throws.
  const AdUnit& unit = _units.at(std::exchange(_readyIndex, kNone));
  // Copied now because the events that report on this show arrive after the ready index is gone.
  _showing = {unit.Label, unit.AgeSeconds()};
  _showingPlacement = placement;
  ++_shown;
  Trace("SHOW {} placement={}", unit.Describe(), placement);
  if (!InterstitialWaterfallSimulator::TryFailDisplay(unit.Id)) Interstitials().Show(unit.Id, placement);
}

AdShowFailReason InterstitialWaterfall::NotReadyReason() const {
  using enum AdShowFailReason;
  // Expiry comes first: `IsReady` has already begun a new pass by then, which would otherwise be
  // reported as loading.
  if (_expired) return expired;
  if (_isRetryingDefault) return HasRetriesLeft() ? retry_wait : retry_stopped;
  return _loadingIndex == kNone ? not_loading : loading;
}

void InterstitialWaterfall::OnShowNotReady(const std::string& placement) {
  // The reason depends on `_expired`, so it has to be read before the next line empties it.
  const AdShowFailReason reason = NotReadyReason();
  const AdStamp ad = std::exchange(_expired, std::nullopt).value_or(AdStamp{});
  FirebaseTracker::LogAdShowFail(
      {.placement = placement, .reason = reason, .adTier = ad.label, .adAgeSeconds = ad.age});
  Trace("SHOW FAIL placement={} reason={}{}", placement, reason,
        ad.age >= 0 ? fmt::format(" {} age={}s", ad.label, ad.age) : "");

  if (!_isRetryingDefault && _loadingIndex == kNone) {
    Trace("show called without ad, no load running → start");
    // After an expiry this is normally not reached, since the new pass is already loading.
    Start();
  } else if (_isRetryingDefault && !IsSingleUnit()) {
    // A player is waiting for an ad, so the whole chain is tried again at once. A single unit has
    // no other to try and keeps its growing wait.
    Trace("show called without ad → restart from top, backoff reset");
    _ignoreLoadGate = false;
    _backoffAttempt = 0;
    BeginCycle();
  }
}

void InterstitialWaterfall::OnHidden() {
  Trace("HIDDEN {} → new cycle", _showing.label);
  LogStatistics();
  Start();
}

void InterstitialWaterfall::OnDisplayFailed(const AdErrorInfo& error) {
  // `Show` has already counted this attempt, so "shown 5 · displayFail 1" means five attempts, one
  // of which failed.
  ++_displayFailed;
  FirebaseTracker::LogAdShowFail({.placement = _showingPlacement,
                                  .reason = AdShowFailReason::display_fail,
                                  .error = fmt::to_string(error.code),
                                  .adTier = _showing.label,
                                  .adAgeSeconds = _showing.age});
  Trace("DISPLAY FAIL {} {} age={}s → new cycle", _showing.label, CodeOf(error), _showing.age);
  LogStatistics();
  Start();
}

std::string InterstitialWaterfall::Stage() const {
  return _isRetryingDefault ? fmt::format("retry#{}", _backoffAttempt) : "chain";
}

void InterstitialWaterfall::LogStatistics() const {
  std::vector<std::string> fills;
  fills.reserve(_units.size());
  // An ad taken from the cache adds to neither number here.
  for (const AdUnit& unit : _units) fills.push_back(fmt::format("{} {}/{}", unit.Label, unit.Fills, unit.Requests));
  Trace("STATS fill/request: {} | shown {} · displayFail {}", Join(fills, " · "), _shown, _displayFailed);
}

}  // namespace zv
