/*
 * Picks which stored key a remote value is read from. GetRemoteConfigKey tries a base key's
 * variants from the most specific to the least, asking MFirebaseRemoteConfig about each, and logs
 * a choice that differs from the plain key. The class holds no state, so an answer follows the
 * test mode, country and campaign at the moment of the call.
 */
#include "remoteconfig/remote_config_param.h"

#include "core/log/log_helper.h"
#include "engine/values/text.h"
#include "remoteconfig/device_country.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/remote_config_mode.h"

namespace zv {

std::string RemoteConfigParam::GetRemoteConfigKey(std::string_view baseKey) {
  std::string plainKey = GetTestKey(baseKey);
  const auto overriddenBy = [&](std::string_view source, std::string key) {
    LogOverrideKey(source, plainKey, key);
    return key;
  };

  const std::string& prefix = MFirebaseRemoteConfig::ActiveCampaignPrefix();
  const bool hasCampaign = !prefix.empty();
  // The test mark goes outside the campaign: with prefix "summer" and base "shop_remote_config"
  // this gives "test_summer_shop_remote_config". Without a campaign the result is malformed, so
  // each use is guarded by `hasCampaign`.
  const std::string campaignKey = GetTestKey(fmt::format("{}_{}", prefix, baseKey));
  if (hasCampaign) {
    if (auto key = MFirebaseRemoteConfig::TryGetCountryKey(campaignKey))
      return overriddenBy("campaign + country", *key);
  }
  if (auto key = MFirebaseRemoteConfig::TryGetCountryKey(plainKey)) return overriddenBy("country", *key);
  if (hasCampaign && !MFirebaseRemoteConfig::GetStringValue(campaignKey).empty()) {
    return overriddenBy("campaign", campaignKey);
  }
  // The fallback is not checked for a value, so the caller must handle an empty one.
  return plainKey;
}

Bounds RemoteConfigParam::NumberBounds(std::string_view key) {
  for (const RemoteNumberKey& number : {BONUS_COIN_REWARD_UNLOCK_LEVEL, OPENING_COIN, LEVEL_UNLOCK_USER_PROFILE,
                                        LEVEL_FORCE_SHOW_USER_PROFILE, LEVEL_UNLOCK_LEADERBOARD}) {
    // The match is exact, so "test_opening_coin" gets unset bounds.
    if (number.key == key) return number.bounds;
  }
  return {};
}

std::string RemoteConfigParam::GetTestKey(std::string_view key) {
  return RemoteConfigModeSetting::IsEnableTest() ? fmt::format("test_{}", key) : std::string(key);
}

std::optional<std::string> RemoteConfigParam::TryStripCountryCodes(std::string_view key, std::string_view countryCode) {
  std::vector<std::string> parts = Split(key, '_');
  if (!DeviceCountry::IsValidCode(countryCode) || std::ranges::find(parts, countryCode) == parts.end()) return {};
  // Drops every part that is a valid code, not just `countryCode`.
  std::erase_if(parts, DeviceCountry::IsValidCode);
  if (parts.empty()) return {};
  return Join(parts, "_");
}

void RemoteConfigParam::LogOverrideKey(std::string_view source, std::string_view baseKey, std::string_view key) {
  LogHelper::LogFormat("[RemoteConfig] Override {}: {} -> {} (country={}, campaign={})", source, baseKey, key,
                       DeviceCountry::Code(), MFirebaseRemoteConfig::ActiveCampaignPrefix());
}

}  // namespace zv
