/*
 * Ties remote config keys to functions that read a JSON value into the record type of that key and
 * write the record back out as a value. The result holds what the type took in, so a test can
 * compare it with the input and find fields that nothing reads. The functions share one signature
 * although their types differ, which lets a single constexpr table hold them and lets tests loop
 * over it or search it by key. No state is kept between calls.
 */
#pragma once

#include <string_view>

#include "campaign/boosters/booster_config_data.h"
#include "campaign/level/win_reward_multiplier_config.h"
#include "campaign/new_element/new_element_config_data.h"
#include "campaign/tutorial/tutorial_config_data.h"
#include "campaign/unlock/unlock_feature_config_data.h"
#include "commerce/ads/ads_config_data.h"
#include "commerce/notifications/mobile_notification_config_data.h"
#include "commerce/purchases/iap_products_data.h"
#include "commerce/shop/shop_config_data.h"
#include "commerce/shop/unlock/shop_unlock_feature_config_data.h"
#include "engine/serial/serializer.h"
#include "events/balloon_rise/balloon_rise_config.h"
#include "events/race/race_config.h"
#include "lobby/adventure/adventure_config_data.h"
#include "lobby/profile/user_stat_config.h"
#include "remoteconfig/default_ads_remote_config_data.h"
#include "remoteconfig/default_remote_config_data.h"
#include "remoteconfig/records/campaign_remote_config.h"
#include "remoteconfig/remote_config_param.h"
#include "seasonal/chain_offer/chain_offer_config.h"
#include "seasonal/halloween/halloween_config.h"
#include "seasonal/season_pass/battle_pass_config.h"
#include "seasonal/win_streak/win_streak_config.h"

namespace zv {

/// What is left of `json` after it has been read into a `T`.
template <class T, SerialForm kForm = SerialForm::Json>
Value Through(const Value& json) {
  // Both conversions get the same form; with two different ones, a difference between input and
  // result could come from the form instead of from the type. A field unknown to the type is
  // dropped here, and one that the input lacks comes out with its default. An exception from the
  // reading passes to the caller, which is how tests see a number out of bounds.
  return ToValue(FromValue<T>(json, kForm), kForm);
}

// Fixes the form and leaves the type open, so a row that reads through MessagePack stays as short
// as one that uses the JSON default. It is a function pointer, so nothing is read until a test
// calls it.
template <class T>
constexpr auto kThroughCodec = Through<T, SerialForm::MessagePack>;

// Tests search by key and stop at the first match, so a second row with an equal key would be
// passed over there, though a loop would still visit it. One type may serve several keys, as
// RaceRemoteData does.
struct RecordReader {
  std::string_view key;
  // The plain function pointer hides the record type, so that rows of unrelated types fit in one
  // array.
  Value (*through)(const Value& json);
};

/// Every remote key that holds a JSON record, with the type and the form in which the game reads it.
inline constexpr RecordReader kRecordReaders[] = {
    {RemoteConfigParam::CAMPAIGN_REMOTE_CONFIG, kThroughCodec<CampaignRemoteConfig>},
    {RemoteConfigParam::GAMEPLAY_REMOTE_CONFIG, kThroughCodec<RemoteConfigData>},
    {RemoteConfigParam::VERSION_REMOTE_CONFIG, kThroughCodec<VersionRemoteConfig>},
    {RemoteConfigParam::GAME_THEME_REMOTE_CONFIG, kThroughCodec<GameThemeRemoteConfig>},
    {RemoteConfigParam::REVIVE_REMOTE_CONFIG, kThroughCodec<ReviveRemoteConfig>},
    {RemoteConfigParam::UI_GAME_FLOW_REMOTE_CONFIG, kThroughCodec<UIGameFlowRemoteConfig>},
    {RemoteConfigParam::LOOP_LEVEL_REMOTE_CONFIG, kThroughCodec<LoopLevelRemoteConfig>},
    {RemoteConfigParam::CURRENCY_REMOTE_CONFIG, kThroughCodec<CurrencyRemoteConfig>},
    {RemoteConfigParam::PATH_TUNING_REMOTE_CONFIG, kThroughCodec<PathTuningRemoteConfig>},
    {RemoteConfigParam::PATH_COUNTER_REMOTE_CONFIG, kThroughCodec<PathCounterRemoteConfig>},
    {RemoteConfigParam::MINI_PACK_REMOTE_CONFIG, kThroughCodec<MiniPackRemoteConfig>},
    {RemoteConfigParam::ADS_REMOTE_CONFIG, kThroughCodec<AdsRemoteConfigData>},
    {RemoteConfigParam::SEGMENT_ADS_REMOTE_CONFIG, kThroughCodec<SegmentAdsRemoteConfig>},
    {RemoteConfigParam::OPENING_BOOSTER, Through<BoosterDefaultValueRemoteConfig>},
    {RemoteConfigParam::WIN_REWARD_MULTIPLIER_REMOTE_CONFIG, Through<WinRewardMultiplierConfigCsv>},
    {RemoteConfigParam::UNLOCK_FEATURE_REMOTE_CONFIG, Through<UnlockFeatureRemoteData>},
    {RemoteConfigParam::NEW_ELEMENT_REMOTE_CONFIG, Through<NewElementRemoteData>},
    {RemoteConfigParam::TUTORIAL_REMOTE_CONFIG, Through<TutorialRemoteData>},
    {RemoteConfigParam::USER_STAT_CONFIG, Through<UserStatConfig>},
    {RemoteConfigParam::ADVENTURE_MILESTONE_REMOTE_CONFIG, Through<AdventureMilestoneRemoteData>},
    {RemoteConfigParam::ADVENTURE_COMMON_REMOTE_CONFIG, Through<AdventureCommonConfigCsv>},
    {RemoteConfigParam::ADS_INTER_WATERFALL_REMOTE_CONFIG, Through<std::vector<AdsInterWaterfallCsv>>},
    {RemoteConfigParam::REMOVE_ADS_POPUP_REMOTE_CONFIG, Through<RemoveAdsPopupConfigCsv>},
    {RemoteConfigParam::IAP_PRODUCTS_REMOTE_CONFIG, Through<IAPProductsRemoteData>},
    {RemoteConfigParam::SHOP_REMOTE_CONFIG, Through<ShopRemoteData>},
    {RemoteConfigParam::SHOP_UNLOCK_FEATURE_REMOTE_CONFIG, Through<ShopUnlockFeatureRemoteData>},
    {RemoteConfigParam::MOBILE_NOTIFICATION, Through<MobileNotificationCommonCsv>},
    {RemoteConfigParam::WIN_STREAK_REMOTE_CONFIG, Through<WinStreakRemoteData>},
    {RemoteConfigParam::BATTLE_PASS_REMOTE_CONFIG, Through<BattlePassRemoteData>},
    {RemoteConfigParam::CHAIN_OFFER_REMOTE_CONFIG, Through<ChainOfferRemoteData>},
    {RemoteConfigParam::HALLOWEEN_REMOTE_CONFIG, Through<HalloweenRemoteData>},
    {RemoteConfigParam::BOAT_RACE_REMOTE_CONFIG, Through<RaceRemoteData>},
    {RemoteConfigParam::SKY_RACE_REMOTE_CONFIG, Through<RaceRemoteData>},
    {RemoteConfigParam::BALLOON_RISE_REMOTE_CONFIG, Through<BalloonRiseRemoteData>}};

}  // namespace zv
