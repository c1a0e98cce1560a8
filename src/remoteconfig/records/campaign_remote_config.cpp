/*
 * Looks up the key prefix for the campaign and media source an install came from, walking the
 * entries in table order and ignoring letter case.
 */
#include "remoteconfig/records/campaign_remote_config.h"

#include "engine/values/text.h"
#include "remoteconfig/records/first_match.h"

namespace zv {

bool CampaignConfigEntry::IsMatch(std::string_view installCampaign, std::string_view installMediaSource) const {
  // An entry refused here doesn't end the search, so a later one can still match, and a prefix
  // that is found is never empty.
  if (keyPrefix.empty() || (mediaSource.empty() && campaign.empty())) return false;
  // With mediaSource "ads" and an empty campaign, an install from "ADS" matches whatever its
  // campaign.
  return (mediaSource.empty() || EqualsIgnoreCase(mediaSource, installMediaSource)) &&
         (campaign.empty() || EqualsIgnoreCase(campaign, installCampaign));
}

std::optional<std::string> CampaignRemoteConfig::TryGetKeyPrefix(std::string_view campaign,
                                                                 std::string_view mediaSource) const {
  const auto index = FirstMatch(campaigns, [&](const auto& entry) { return entry.IsMatch(campaign, mediaSource); });
  if (!index) return {};
  return campaigns[*index].keyPrefix;
}

}  // namespace zv
