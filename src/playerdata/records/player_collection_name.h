/*
 * Gives the storage names of the saved records as compile-time constants, so that the device key
 * and the cloud collection of a record cannot drift apart.
 */
#pragma once

#include <string_view>

namespace zv {

/// The collection name of every saved record: its key on the device and its collection in the cloud.
struct PlayerCollectionName {
  // The text of a name is part of the stored data. Were one changed, a record saved under the old
  // text would no longer be found, and a default would take its place. Names must also differ from
  // each other, since two records with one name would overwrite each other. A damaged "player_ads"
  // entry is moved to "player_ads.unreadable", so that suffix belongs to storage.
  static constexpr std::string_view PLAYER_ADS = "player_ads";
  static constexpr std::string_view PLAYER_ADVENTURE = "player_adventure";
  static constexpr std::string_view PLAYER_AUTH = "player_auth";
  static constexpr std::string_view PLAYER_BALLOON_RISE = "player_balloon_rise";
  static constexpr std::string_view PLAYER_BATTLE_PASS = "player_battle_pass";
  static constexpr std::string_view PLAYER_BOAT_RACE = "player_boat_race";
  static constexpr std::string_view PLAYER_BOOSTER = "player_booster";
  static constexpr std::string_view PLAYER_CAMPAIGN = "player_campaign";
  static constexpr std::string_view PLAYER_CHAIN_OFFER = "player_chain_offer";
  static constexpr std::string_view PLAYER_HALLOWEEN = "player_halloween";
  static constexpr std::string_view PLAYER_HEART = "player_heart";
  static constexpr std::string_view PLAYER_MONEY = "player_money";
  static constexpr std::string_view PLAYER_NOTIFICATION = "player_notification";
  static constexpr std::string_view PLAYER_RATE_US = "player_rate_us";
  static constexpr std::string_view PLAYER_SETTING = "player_setting";
  static constexpr std::string_view PLAYER_SHOP = "player_shop";
  static constexpr std::string_view PLAYER_SKY_RACE = "player_sky_race";
  static constexpr std::string_view PLAYER_TRACKING = "player_tracking";
  static constexpr std::string_view PLAYER_TUTORIAL = "player_tutorial";
  static constexpr std::string_view PLAYER_USER_PROFILE = "player_user_profile";
  static constexpr std::string_view PLAYER_WIN_STREAK = "player_win_streak";
};

}  // namespace zv
