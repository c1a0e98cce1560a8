/*
 * Joins the interstitial, rewarded and banner ads in one object and gives each its price and
 * behaviour. Settings are written to the event log and do not change how the ads behave here.
 * Starting up takes a frame: the consent geography is worked out just before the initialized
 * signal, and reads as unknown until then. Failures that arrive as records are turned back into
 * signals of the interstitial ads.
 */
#include "platform/ads/ads_sdk.h"

#include "engine/base/log.h"
#include "engine/serial/serializer.h"
#include "platform/event_log.h"
#include "platform/local/system_sheet.h"

namespace zv {
namespace {

constexpr std::string_view kSetupSink = "ads_setup";

constexpr double kInterstitialRevenue = 0.008;
constexpr double kRewardedRevenue = 0.015;
constexpr double kBannerRevenue = 0.0004;
constexpr float kPlaySeconds = 3;
/// Rewarded ads have none: a network replaces those by itself.
constexpr double kInterstitialShelfLifeSeconds = 3600;

// The list is searched as plain text, so the length check matters: without it an empty text or a
// lone "F" would match. "FR" gives Gdpr, "US" gives Other and "USA" gives Unknown. Case counts, so
// codes must come in capitals.
ConsentGeography GeographyOf(std::string_view country) {
  constexpr std::string_view kGdprCountries =
      "AT BE BG CH CY CZ DE DK EE ES FI FR GB GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";
  if (country.size() != 2) return ConsentGeography::Unknown;
  return kGdprCountries.contains(country) ? ConsentGeography::Gdpr : ConsentGeography::Other;
}

}  // namespace

// Unattended, interstitials and banners have no fill and their loads fail. Rewarded ads still
// load, but with 0 seconds to play they skip the placeholder and pay the reward at once, so a run
// without a player is not held up.
AdsSdk::AdsSdk(EventLog& events, const OutsideWorld& world, std::string countryCode, bool unattended)
    : Interstitial(
          {world, "INTER", kInterstitialRevenue, !unattended},
          {.name = "interstitial_ad", .playSeconds = kPlaySeconds, .shelfLifeSeconds = kInterstitialShelfLifeSeconds}),
      Rewarded({world, "REWARDED", kRewardedRevenue},
               {.name = "rewarded_ad", .paysReward = true, .playSeconds = unattended ? 0 : kPlaySeconds}),
      Banner({world, "BANNER", kBannerRevenue, !unattended}),
      _events(events),
      _configuration{.countryCode = std::move(countryCode)} {}

void AdsSdk::Initialize(const std::vector<std::string>& adUnitIds) {
  _adUnitIds = adUnitIds;
  _events.Record(kSetupSink, "initialize", Value::Object({{"ad_units", ToValue(adUnitIds)}}));
  // Runs detached, so a listener connected right after this call still hears the signal.
  FinishInitialize().Forget();
}

void AdsSdk::ShowMediationDebugger() const {
  SystemSheet sheet{.name = "mediation_debugger", .title = "Mediation debugger", .subtitle = "Ad units in use"};
  // The list comes from the last initialization, so before the first one the sheet has no choices.
  for (const std::string& unitId : _adUnitIds) sheet.choices.push_back({unitId, unitId, "Placeholder network"});
  ShowSystemSheet(std::move(sheet)).Forget();
}

Task<> AdsSdk::FinishInitialize() {
  co_await NextFrame();
  // Must come before the signal, whose listeners receive this same configuration.
  _configuration.consentGeography = GeographyOf(_configuration.countryCode);
  OnInitialized.Emit(_configuration);
}

void AdsSdk::SetDoNotSell(bool doNotSell) {
  _events.Record(kSetupSink, "do_not_sell", Value::Object({{"value", doNotSell}}));
}

void AdsSdk::SetVerboseLogging(bool verbose) {
  _events.Record(kSetupSink, "verbose_logging", Value::Object({{"value", verbose}}));
}

void AdsSdk::SetExtraParameter(std::string_view name, std::string_view value) {
  _events.Record(kSetupSink, name, Value::Object({{"value", value}}));
}

void AdsSdk::SetInterstitialExtraParameter(std::string_view unitId, std::string_view name, std::string_view value) {
  _events.Record(kSetupSink, name, Value::Object({{"ad_unit", unitId}, {"value", value}}));
}

// Only emits to listeners: the ads that are already loaded stay in place, and no new load is
// started here. A load failure carries its unit's id, a display failure just the error.
void AdsSdk::ForwardEvent(const Value& record) {
  const std::string& name = record["name"].AsText();
  const AdErrorInfo error{.code = static_cast<AdErrorCode>(record["errorCode"].AsInt()),
                          .message = record["errorMessage"].AsText(),
                          .latencyMillis = record["latencyMillis"].AsLong()};
  if (name == "OnInterstitialLoadFailedEvent")
    return Interstitial.OnLoadFailed.Emit(record["adUnitId"].AsText(), error);
  if (name == "OnInterstitialAdFailedToDisplayEvent") return Interstitial.OnDisplayFailed.Emit(error);
  Log::Warning(fmt::format("[Ads] The network sends no event called {}", name));
}

void AdsSdk::TrackEvent(std::string_view name, const AdEventParams& params) {
  _events.Record("ads", name, ToValue(params));
}

}  // namespace zv
