#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/field.h"

namespace zv {

/// A key that holds one whole number, with the numbers that make sense there. `GetLongValue` refuses any other.
struct RemoteNumberKey {
  std::string_view key;
  Bounds bounds;

  constexpr operator std::string_view() const { return key; }
};

/// The keys of the remote values, and the choice among a key's variants. docs/remote-config.md describes both.
class RemoteConfigParam {
  // The whole numbers that the readers take as an `int`. A level is only compared with the player's, so any `int`
  // means something; an amount is never negative.
  static constexpr Bounds kLevel = {.least = INT_MIN, .most = INT_MAX};
  static constexpr Bounds kAmount = {.least = 0, .most = INT_MAX};

 public:
  // Read through `GetRemoteConfigKey`.
  static constexpr std::string_view GAMEPLAY_REMOTE_CONFIG = "gameplay_remote_config";
  static constexpr std::string_view VERSION_REMOTE_CONFIG = "version_remote_config";
  static constexpr std::string_view GAME_THEME_REMOTE_CONFIG = "game_theme_remote_config";
  static constexpr std::string_view REVIVE_REMOTE_CONFIG = "revive_remote_config";
  static constexpr std::string_view UI_GAME_FLOW_REMOTE_CONFIG = "ui_game_flow_remote_config";
  static constexpr std::string_view LOOP_LEVEL_REMOTE_CONFIG = "loop_level_remote_config";
  static constexpr std::string_view CURRENCY_REMOTE_CONFIG = "currency_remote_config";
  static constexpr std::string_view PATH_COUNTER_REMOTE_CONFIG = "path_counter_remote_config";
  static constexpr std::string_view MINI_PACK_REMOTE_CONFIG = "mini_pack_remote_config";
  static constexpr std::string_view LEVEL_REMOTE_CONFIG = "level_remote_config";
  static constexpr std::string_view BATTLE_PASS_REMOTE_CONFIG = "battle_pass_remote_config";
  static constexpr std::string_view BALLOON_RISE_REMOTE_CONFIG = "balloon_rise_remote_config";
  static constexpr std::string_view HALLOWEEN_REMOTE_CONFIG = "halloween_remote_config";
  static constexpr std::string_view CHAIN_OFFER_REMOTE_CONFIG = "chain_offer_remote_config";
  static constexpr std::string_view ADVENTURE_MILESTONE_REMOTE_CONFIG = "adventure_milestone_remote_config";
  static constexpr std::string_view ADVENTURE_COMMON_REMOTE_CONFIG = "adventure_common_remote_config";
  static constexpr std::string_view TUTORIAL_REMOTE_CONFIG = "tutorial_remote_config";
  static constexpr std::string_view UNLOCK_FEATURE_REMOTE_CONFIG = "unlock_feature_remote_config";
  static constexpr std::string_view NEW_ELEMENT_REMOTE_CONFIG = "new_element_remote_config";
  static constexpr std::string_view IAP_PRODUCTS_REMOTE_CONFIG = "iap_products_remote_config";
  static constexpr std::string_view SHOP_REMOTE_CONFIG = "shop_remote_config";
  static constexpr std::string_view SHOP_UNLOCK_FEATURE_REMOTE_CONFIG = "shop_unlock_feature_remote_config";
  static constexpr std::string_view REMOVE_ADS_POPUP_REMOTE_CONFIG = "remove_ads_popup_remote_config";
  static constexpr std::string_view WIN_REWARD_MULTIPLIER_REMOTE_CONFIG = "win_reward_multiplier_remote_config";
  static constexpr std::string_view PATH_TUNING_REMOTE_CONFIG = "path_tuning_remote_config";
  static constexpr std::string_view ADS_REMOTE_CONFIG = "ads_remote_config";
  static constexpr std::string_view ADS_INTER_WATERFALL_REMOTE_CONFIG = "ads_inter_waterfall_remote_config";
  static constexpr std::string_view SEGMENT_ADS_REMOTE_CONFIG = "segment_ads_remote_config";

  // Read through `GetTestKey`.
  static constexpr std::string_view CAMPAIGN_REMOTE_CONFIG = "campaign_remote_config";

  // Read as they stand.
  static constexpr std::string_view GAME_VERSION = "game_version";
  static constexpr std::string_view MOBILE_NOTIFICATION = "mobile_notification";
  static constexpr std::string_view VERSION_DISABLE_COUPON = "version_disable_coupon";
  static constexpr std::string_view WIN_STREAK_REMOTE_CONFIG = "win_streak_remote_config";
  static constexpr RemoteNumberKey BONUS_COIN_REWARD_UNLOCK_LEVEL{"bonus_coin_reward_unlock_level", kLevel};
  static constexpr std::string_view AUTO_LOAD_INTER = "AutoLoadInter";
  static constexpr RemoteNumberKey OPENING_COIN{"opening_coin", kAmount};
  static constexpr std::string_view OPENING_BOOSTER = "opening_booster";
  static constexpr std::string_view BOAT_RACE_REMOTE_CONFIG = "boat_race_remote_config";
  static constexpr std::string_view SKY_RACE_REMOTE_CONFIG = "sky_race_remote_config";
  static constexpr RemoteNumberKey LEVEL_UNLOCK_USER_PROFILE{"level_unlock_user_profile", kLevel};
  static constexpr RemoteNumberKey LEVEL_FORCE_SHOW_USER_PROFILE{"level_force_show_user_profile", kLevel};
  static constexpr std::string_view USER_STAT_CONFIG = "user_stat_config";
  static constexpr RemoteNumberKey LEVEL_UNLOCK_LEADERBOARD{"level_unlock_leaderboard", kLevel};

  /// Those of a key above; unset for any other.
  static Bounds NumberBounds(std::string_view key);

  /// The most specific variant of `baseKey` that holds a value just now: for campaign and country, for the country,
  /// for the campaign, or else the key itself.
  static std::string GetRemoteConfigKey(std::string_view baseKey);
  /// Puts "test_" in front while the developers' test mode is on.
  static std::string GetTestKey(std::string_view key);
  /// The key without its country parts, when one of them is `countryCode` and something else remains.
  static std::optional<std::string> TryStripCountryCodes(std::string_view key, std::string_view countryCode);

 private:
  static void LogOverrideKey(std::string_view source, std::string_view baseKey, std::string_view key);
};

}  // namespace zv
