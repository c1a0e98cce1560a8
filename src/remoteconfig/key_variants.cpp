/*
 * Works out which variants of the remote keys apply to this device. One function maps plain keys
 * to the variants for the device's country; the other reads the campaign table and matches it
 * against the attribution kept in the preferences. Both give an empty result when nothing applies.
 */
#include "remoteconfig/key_variants.h"

#include <algorithm>

#include "core/log/log_helper.h"
#include "core/types/attribution_keys.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "remoteconfig/device_country.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/records/campaign_remote_config.h"
#include "remoteconfig/remote_config_helper.h"

namespace zv {

CountryKeys ResolveCountryKeys(std::vector<std::string> keys) {
  const std::string& country = DeviceCountry::Code();
  // try_emplace below keeps the first key it meets, so sorting makes the choice between duplicates
  // independent of the order in which the service lists its keys.
  std::ranges::sort(keys);

  CountryKeys variants;
  for (const std::string& key : keys) {
    const std::optional<std::string> shorterKey = RemoteConfigParam::TryStripCountryCodes(key, country);
    if (!shorterKey) continue;
    if (const auto [kept, isFirst] = variants.try_emplace(*shorterKey, key); isFirst) {
      LogHelper::LogFormat("[CountryRemoteConfig] {} -> {} (country={})", *shorterKey, key, country);
    } else {
      LogHelper::LogWarningFormat("[CountryRemoteConfig] Trùng param cho {}: dùng {}, bỏ {}", *shorterKey, kept->second,
                                  key);
    }
  }
  return variants;
}

std::string ResolveActiveCampaign() {
  const std::string json =
      MFirebaseRemoteConfig::GetStringValue(RemoteConfigParam::GetTestKey(RemoteConfigParam::CAMPAIGN_REMOTE_CONFIG));
  // Without a table no prefix is in force; local-only mode ends here too, since GetStringValue
  // then gives empty text.
  if (json.empty()) return {};
  const auto table = RemoteConfigHelper::DeserializeFromJson<CampaignRemoteConfig>(json);

  const Preferences& prefs = Platform::Get().Prefs();
  const std::string campaign = prefs.GetString(attribution_key::kCampaign);
  const std::string mediaSource = prefs.GetString(attribution_key::kMediaSource);
  const std::optional<std::string> prefix = table.TryGetKeyPrefix(campaign, mediaSource);
  if (!prefix) return {};
  LogHelper::LogFormat("[CampaignRemoteConfig] Active campaign prefix '{}' (media_source={}, campaign={})",
                       Excerpt(*prefix), Excerpt(mediaSource), Excerpt(campaign));
  return *prefix;
}

}  // namespace zv
