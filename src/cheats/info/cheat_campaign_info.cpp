/*
 * Gathers the preferences, the remote configuration and the player's repositories into one text
 * report. Refresh first takes a snapshot of the player, then lets each Append function add its
 * section, so the call order is the order on screen. The ads match and the purchase rows use the
 * same snapshot and can't disagree. Nothing is kept between calls: each Refresh writes the whole
 * text anew.
 */
#include "cheats/info/cheat_campaign_info.h"

#include "analytics/tracking/tracking_data_repository.h"
#include "campaign/level/campaign_service.h"
#include "cheats/info/cheat_info_text.h"
#include "cheats/panel/cheat_form.h"
#include "commerce/ads/ads_data_repository.h"
#include "core/types/attribution_keys.h"
#include "engine/values/text.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/device_country.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/records/ads_remote_config.h"

namespace zv {
namespace {

void AppendAttribution(CheatInfoText& text) {
  using namespace attribution_key;
  text.AppendHeader("CAMPAIGN");
  for (const std::string_view key : {kStatus, kMediaSource, kCampaign, kAdSet})
    text.AppendRow(key, CheatInfoText::OrDash(Platform::Get().Prefs().GetString(key)));
}

// Names the source of the player's ads settings. With a remote table of 3 entries, matching index
// 1 gives "remote entry #1 (3 entries)". With no match it gives "remote fallbackConfig (0/3
// matched)" if the table uses its fallback, or else "local (0/3 remote matched, no fallback)".
// Indexes count from 0.
std::string DescribeMatch(const AdsRemoteConfigData& table, bool isRemote, const AdsAudience& player) {
  const std::string_view source = isRemote ? "remote" : "local";
  const size_t count = table.configs.size();
  if (const auto index = table.TryGetMatchedIndex(player))
    return fmt::format("{0} entry #{1} ({2} entries)", source, *index, count);
  // Only a remote table is asked whether its fallback may be used. For the packaged table the
  // fallback is named regardless of that flag.
  if (!isRemote || table.useFallbackConfig) return fmt::format("{0} fallbackConfig (0/{1} matched)", source, count);
  return fmt::format("local (0/{0} remote matched, no fallback)", count);
}

void AppendRemoteConfig(CheatInfoText& text, const AdsAudience& player) {
  text.AppendHeader("REMOTE CONFIG");
  text.AppendRow("RC prefix", CheatInfoText::OrDash(MFirebaseRemoteConfig::ActiveCampaignPrefix()));
  text.AppendRow("country", CheatInfoText::OrDash(DeviceCountry::Code()));
  text.AppendRow("current level", player.level);

  // Null means there is no remote table, and the packaged one is described instead. The summary
  // and the entry rows below must use the same table, or their indexes would not correspond.
  const AdsRemoteConfigData* remote = MFirebaseRemoteConfig::RemoteAdsTable();
  const AdsRemoteConfigData& table = remote ? *remote : MFirebaseRemoteConfig::PackagedAdsTable();
  text.AppendRow("ads config", DescribeMatch(table, remote != nullptr, player));
  // Lists every entry, not just the chosen one, so several can say "match" while the summary names
  // a single index. The counted purchases are worked out entry by entry and may differ from the
  // total in the IAP section.
  for (size_t i = 0; i < table.configs.size(); ++i) {
    const AdsConfigEntry& entry = table.configs[i];
    text.AppendRow(fmt::format("   entry #{0}", i),
                   fmt::format("{0}, iap counted {1}", entry.IsMatch(player) ? "match" : "no",
                               entry.GetCountedIap(player.iapCount, player.iapPurchaseLevels)));
  }
}

void AppendAdsToday(CheatInfoText& text, const AdsDataRepository& ads) {
  text.AppendHeader("ADS TODAY");
  text.AppendRow("inter", ads.InterShownInDay());
  for (const RewardedAdPlacement placement : EnumValues<RewardedAdPlacement>()) {
    // default_ gets no row.
    if (placement != RewardedAdPlacement::default_)
      text.AppendRow(NameOf(placement), ads.NumberWatchRewardAdInDay(placement));
  }
}

void AppendPurchases(CheatInfoText& text, const AdsAudience& player) {
  text.AppendHeader("IAP");
  text.AppendRow("iap_count (total)", player.iapCount);
  // Levels 3 and 12 show as "[3, 12]"; without purchases it is "[]".
  text.AppendRow("purchase levels", fmt::format("[{}]", Join(player.iapPurchaseLevels, ", ")));
}

}  // namespace

// Creates the text block once, still unfilled. Refresh writes into it, so it must not run before
// this.
void CheatCampaignInfo::Build() { _infoText = CheatForm(GetNode(), "This device").Report(); }

void CheatCampaignInfo::Refresh() const {
  const AdsDataRepository& ads = PlayerDataContext::AdsRepo();
  const TrackingDataRepository& tracking = PlayerDataContext::TrackingData();
  // The segment ids get no row in the report, but they belong to the audience that the entries are
  // matched against.
  const AdsAudience player{.level = PlayerService::CampaignService().CurrentLevelIndex(),
                           .iapCount = tracking.GetIapCount(),
                           .iapPurchaseLevels = tracking.IAPPurchaseLevels(),
                           .segmentIds = ads.SegmentIds()};
  CheatInfoText text;
  AppendAttribution(text);
  AppendRemoteConfig(text, player);
  AppendAdsToday(text, ads);
  AppendPurchases(text, player);
  text.SetText(*_infoText);
}

}  // namespace zv
