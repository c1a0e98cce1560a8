// Keeps content/backend/remote_config.sample.json true to the records that the features read.

#include <fstream>
#include <map>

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
#include "engine/assets/content_path.h"
#include "engine/base/log.h"
#include "engine/serial/json.h"
#include "events/balloon_rise/balloon_rise_config.h"
#include "events/race/race_config.h"
#include "lobby/adventure/adventure_config_data.h"
#include "lobby/profile/user_stat_config.h"
#include "remoteconfig/default_ads_remote_config_data.h"
#include "remoteconfig/default_remote_config_data.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/records/campaign_remote_config.h"
#include "seasonal/chain_offer/chain_offer_config.h"
#include "seasonal/halloween/halloween_config.h"
#include "seasonal/season_pass/battle_pass_config.h"
#include "seasonal/win_streak/win_streak_config.h"
#include "support/lobby_test.h"

namespace zv {
namespace {

using Param = RemoteConfigParam;

std::string SampleText() { return RequireFile(ContentPath("backend/remote_config.sample.json")); }

/// What is left of `json` after it has been read into a `T`.
template <class T, SerialForm kForm = SerialForm::Json>
Value Through(const Value& json) {
  return ToValue(FromValue<T>(json, kForm), kForm);
}

template <class T>
constexpr auto kThroughCodec = Through<T, SerialForm::MessagePack>;

/// A reader skips a field that it does not know and defaults one that is missing, so a misspelt name would go unseen.
void ExpectSameFields(const Value& sample, const Value& record, const std::string& path) {
  if (sample.IsArray()) {
    ASSERT_EQ(sample.AsArray().size(), record.AsArray().size()) << path;
    for (size_t i = 0; i < sample.AsArray().size(); ++i)
      ExpectSameFields(sample.AsArray()[i], record.AsArray()[i], path);
  } else if (sample.IsMap() && !sample.AsMap().empty()) {
    for (const auto& [name, value] : sample.AsMap()) {
      const std::string field = path + "." + name.AsText();
      if (const Value* read = record.Find(name.AsText())) {
        ExpectSameFields(value, *read, field);
      } else {
        ADD_FAILURE() << "nothing reads " << field;
      }
    }
    for (const auto& [name, value] : record.AsMap()) {
      EXPECT_TRUE(sample.Find(name.AsText())) << "the sample lacks " << path << "." << name.AsText();
    }
  }
}

TEST(RemoteConfigSample, EveryRecordHasExactlyTheFieldsOfItsReader) {
  const std::map<std::string_view, Value (*)(const Value&)> readers{
      {Param::CAMPAIGN_REMOTE_CONFIG, kThroughCodec<CampaignRemoteConfig>},
      {Param::GAMEPLAY_REMOTE_CONFIG, kThroughCodec<RemoteConfigData>},
      {Param::VERSION_REMOTE_CONFIG, kThroughCodec<VersionRemoteConfig>},
      {Param::GAME_THEME_REMOTE_CONFIG, kThroughCodec<GameThemeRemoteConfig>},
      {Param::REVIVE_REMOTE_CONFIG, kThroughCodec<ReviveRemoteConfig>},
      {Param::UI_GAME_FLOW_REMOTE_CONFIG, kThroughCodec<UIGameFlowRemoteConfig>},
      {Param::LOOP_LEVEL_REMOTE_CONFIG, kThroughCodec<LoopLevelRemoteConfig>},
      {Param::CURRENCY_REMOTE_CONFIG, kThroughCodec<CurrencyRemoteConfig>},
      {Param::PATH_TUNING_REMOTE_CONFIG, kThroughCodec<PathTuningRemoteConfig>},
      {Param::PATH_COUNTER_REMOTE_CONFIG, kThroughCodec<PathCounterRemoteConfig>},
      {Param::MINI_PACK_REMOTE_CONFIG, kThroughCodec<MiniPackRemoteConfig>},
      {Param::ADS_REMOTE_CONFIG, kThroughCodec<AdsRemoteConfigData>},
      {Param::SEGMENT_ADS_REMOTE_CONFIG, kThroughCodec<SegmentAdsRemoteConfig>},
      {Param::OPENING_BOOSTER, Through<BoosterDefaultValueRemoteConfig>},
      {Param::WIN_REWARD_MULTIPLIER_REMOTE_CONFIG, Through<WinRewardMultiplierConfigCsv>},
      {Param::UNLOCK_FEATURE_REMOTE_CONFIG, Through<UnlockFeatureRemoteData>},
      {Param::NEW_ELEMENT_REMOTE_CONFIG, Through<NewElementRemoteData>},
      {Param::TUTORIAL_REMOTE_CONFIG, Through<TutorialRemoteData>},
      {Param::USER_STAT_CONFIG, Through<UserStatConfig>},
      {Param::ADVENTURE_MILESTONE_REMOTE_CONFIG, Through<AdventureMilestoneRemoteData>},
      {Param::ADVENTURE_COMMON_REMOTE_CONFIG, Through<AdventureCommonConfigCsv>},
      {Param::ADS_INTER_WATERFALL_REMOTE_CONFIG, Through<std::vector<AdsInterWaterfallCsv>>},
      {Param::REMOVE_ADS_POPUP_REMOTE_CONFIG, Through<RemoveAdsPopupConfigCsv>},
      {Param::IAP_PRODUCTS_REMOTE_CONFIG, Through<IAPProductsRemoteData>},
      {Param::SHOP_REMOTE_CONFIG, Through<ShopRemoteData>},
      {Param::SHOP_UNLOCK_FEATURE_REMOTE_CONFIG, Through<ShopUnlockFeatureRemoteData>},
      {Param::MOBILE_NOTIFICATION, Through<MobileNotificationCommonCsv>},
      {Param::WIN_STREAK_REMOTE_CONFIG, Through<WinStreakRemoteData>},
      {Param::BATTLE_PASS_REMOTE_CONFIG, Through<BattlePassRemoteData>},
      {Param::CHAIN_OFFER_REMOTE_CONFIG, Through<ChainOfferRemoteData>},
      {Param::HALLOWEEN_REMOTE_CONFIG, Through<HalloweenRemoteData>},
      {Param::BOAT_RACE_REMOTE_CONFIG, Through<RaceRemoteData>},
      {Param::SKY_RACE_REMOTE_CONFIG, Through<RaceRemoteData>},
      {Param::BALLOON_RISE_REMOTE_CONFIG, Through<BalloonRiseRemoteData>}};

  const Value sample = ParseJson(SampleText());
  for (const auto& [key, through] : readers) {
    const Value* json = sample.Find(key);
    ASSERT_TRUE(json) << key;
    ExpectSameFields(*json, through(*json), std::string(key));
  }
}

using RemoteConfigSampleTest = LobbyTest;

TEST_F(RemoteConfigSampleTest, TheLobbyRunsOnTheWholeSampleWithEveryFeatureUnlocked) {
  std::filesystem::create_directories(options.game.platform.backendDir);
  std::ofstream(options.game.platform.backendDir / "remote_config.json") << SampleText();
  const Tracked listener;
  Log::OnLine().Connect(&listener, [](const LogLine& line) { EXPECT_NE(line.level, LogLevel::Error) << line.text; });
  EnterHome(60);
  DismissPopups();

  EXPECT_TRUE(MFirebaseRemoteConfig::GetLevelRemoteDataConfig());
  EXPECT_TRUE(MFirebaseRemoteConfig::GetBoolValue(Param::AUTO_LOAD_INTER));
  for (const std::string_view key :
       {Param::OPENING_COIN, Param::BONUS_COIN_REWARD_UNLOCK_LEVEL, Param::LEVEL_UNLOCK_USER_PROFILE,
        Param::LEVEL_FORCE_SHOW_USER_PROFILE, Param::LEVEL_UNLOCK_LEADERBOARD}) {
    EXPECT_TRUE(MFirebaseRemoteConfig::GetLongValue(key)) << key;
  }
}

}  // namespace
}  // namespace zv
