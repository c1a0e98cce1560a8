// Which numbers a remote record may hold. A value that its reader gives a meaning (a level that is only compared
// with the player's, a negative "no limit", a 0 that switches something off) is kept; what would do harm (a
// negative price or amount, a season of no length) refuses the record.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/level/level_remote_config_data.h"
#include "campaign/level/win_reward_multiplier_config.h"
#include "campaign/new_element/new_element_config_data.h"
#include "campaign/tutorial/tutorial_config_data.h"
#include "campaign/unlock/unlock_feature_config_data.h"
#include "commerce/ads/ads_config_data.h"
#include "commerce/shop/bundle_pack_csv.h"
#include "commerce/shop/unlock/shop_unlock_feature_config_data.h"
#include "core/types/resource_item.h"
#include "events/race/race_config.h"
#include "lobby/adventure/adventure_config_data.h"
#include "remoteconfig/records/ads_remote_config.h"
#include "remoteconfig/records/general_records.h"
#include "remoteconfig/records/path_tuning_remote_config.h"
#include "remoteconfig/remote_config_helper.h"
#include "seasonal/halloween/halloween_config.h"
#include "seasonal/season_pass/battle_pass_config.h"
#include "seasonal/win_streak/win_streak_config.h"
#include "support/engine_test.h"

namespace zv {
namespace {

// One JSON text and whether reading it must succeed. Fields unknown to the record are skipped, so
// a misspelt name in a kept case would pass unnoticed.
struct Case {
  std::string json;
  bool kept;
};

// Reads each text into a fresh T and compares success with the expectation. A false result stands
// for any failure to read, not only for a bound, so the rest of a refused text has to be valid.
template <class T>
void ExpectKept(const std::vector<Case>& cases) {
  // Refused records are logged as failures, and the capture spans the whole loop to take in those
  // lines.
  const LogCapture quiet;
  for (const auto& [json, kept] : cases) {
    // Declared inside the loop, so that no field of one case carries over into the next.
    T read;
    EXPECT_EQ(RemoteConfigHelper::TryDeserializeFromJson(json, read), kept) << json;
  }
}

TEST(RemoteBounds, CampaignRecords) {
  // The unlock level may be zero or negative, but the amount bought and its price may not be
  // negative.
  ExpectKept<PathCounterRemoteConfig>({{R"({"unlockLevel": 0})", true},
                                       {R"({"unlockLevel": -5})", true},
                                       {R"({"buyQuantity": -1})", false},
                                       {R"({"price": -200})", false}});
  ExpectKept<GameplayRemoteConfig>({{R"({"homeScreenUnlockLevel": 0, "homeScreenFrequency": 0})", true},
                                    {R"({"homeScreenFrequency": -1, "winStreakUnlockLevel": -1})", true}});
  // Unlike the other levels here, this one has a lower bound: 1 is read and 0 is refused.
  ExpectKept<VersionRemoteConfig>(
      {{R"({"startlevelnewversion": 1})", true}, {R"({"startlevelnewversion": 0})", false}});
  ExpectKept<GameThemeRemoteConfig>({{R"({"levelGap": 0})", true}, {R"({"levelGap": -10})", true}});
  // A price of 0 is allowed. A bad number in one list element refuses the whole outer record, not
  // just that element.
  ExpectKept<ReviveRemoteConfig>({{R"({"reviveConfigDatas": [{"price": 0, "value": 2}]})", true},
                                  {R"({"reviveConfigDatas": [{"price": -1}]})", false},
                                  {R"({"reviveConfigDatas": [{"value": -2}]})", false},
                                  {R"({"pricePerLevelUpStream": -50})", false}});
  ExpectKept<UIWinFlowConfig>({{R"({"levelStart": 0, "levelEnd": -1})", true}});
  ExpectKept<LoopLevelRemoteConfig>({{R"({"levelstart": 0})", true}});
  ExpectKept<CurrencyRemoteConfig>({{R"({"winCoin": 0})", true}, {R"({"winCoin": -1})", false}});
  // Both texts name a feature type as well, so the unlock level is the number that varies.
  ExpectKept<UnlockFeatureRemoteData>({{R"({"featureInfos": [{"featureType": 0, "levelUnlock": -4}]})", true},
                                       {R"({"featureInfos": [{"featureType": 0, "levelUnlock": 0}]})", true}});
  ExpectKept<TutorialConfigCsv>({{R"({"levelUnlock": -1})", true}});
  ExpectKept<UnlockNewElementCsv>({{R"({"unlockLevel": 0})", true}});
  ExpectKept<WinRewardMultiplierConfigCsv>({{R"({"hardMultiplier": 0, "extremeMultiplier": -3})", true}});
  // The bound lies below zero: -1 is still a legal amount, and -2 is the first one refused.
  ExpectKept<ResourceItemCsv>({{R"({"resourceValue": -1})", true}, {R"({"resourceValue": -2})", false}});
}

TEST(RemoteBounds, ShopAndAdRecords) {
  // Negative limits are not tied to -1, since -7 and -86400 are kept too, and a tag value may
  // exceed 100. The bound of a nested resource item still applies, so its -5 refuses the whole
  // pack.
  ExpectKept<BundlePackCsv>({{R"({"limitedBuy": -1, "duration": -1})", true},
                             {R"({"limitedBuy": -7, "duration": -86400})", true},
                             {R"({"levelTrigger": -3})", true},
                             {R"({"tag": {"tagType": 2, "tagValue": 150}})", true},
                             {R"({"resourceItems": [{"resourceValue": -5}]})", false}});
  ExpectKept<ShopUnlockConditionCsv>({{R"({"conditionType": 1, "conditionParams": [-1]})", true}});
  // Zero is accepted for the single numbers and also as an element of the list.
  ExpectKept<RemoveAdsPopupConfigCsv>(
      {{R"({"levelUnlock": 0, "dailyShowRemoveAdsMaxCount": 0, "showRemoveAdsBeforeInterCount": [0]})", true}});
  // Levels of 0 and negative timers and days share one text, so a new bound on any of these four
  // fields would fail this case.
  ExpectKept<AdConfigGamePlayData>(
      {{R"({"levelShowBanner": 0, "interUnlockLevel": 0, "interstitialStartTimer": -1, "interFirstShowDay": -1})",
        true}});
  ExpectKept<AdRewardedLimitData>({{R"({"maxRewardedPerDay": -1})", true}});
}

TEST(RemoteBounds, RoadLevelsAndEventRecords) {
  ExpectKept<AdventureNodeCsv>({{R"({"levelRequired": 0})", true}});
  ExpectKept<AdventureCommonConfigCsv>({{R"({"maxId": 0})", true}, {R"({"maxId": -1})", true}});
  // A range may start at 0 and end at -1, although the end is then smaller than the start; an
  // order check between the two would break open ranges.
  ExpectKept<PathTuningRange>({{R"({"levelStart": 0, "levelEnd": -1})", true}});
  ExpectKept<LevelRemoteConfigData>({{R"({"maxLevel": -1})", true}});
  // The first two texts give a valid duration of 60, so their outcome rests on the other numbers.
  // A start amount of -2 is kept, while the amount for a hard level may not be negative. The last
  // text shows that a duration of 0 is refused.
  ExpectKept<HalloweenCommonConfigCsv>({{R"({"duration": 60, "levelUnlockOldUser": -1, "startDuster": -2})", true},
                                        {R"({"duration": 60, "hardDuster": -1})", false},
                                        {R"({"duration": 0})", false}});
  ExpectKept<WinStreakPointConfigCsv>({{R"({"consecutiveWin": 0, "point": 1})", true}, {R"({"point": -1})", false}});
  // The two cases sit on either side of the bound: a duration of 1 is the shortest that is kept.
  ExpectKept<WinStreakCommonConfigCsv>({{R"({"duration": 0})", false}, {R"({"duration": 1})", true}});
  // A negative lead threshold is kept, whereas a negative interval or number of bots is refused.
  // The duration of 60 keeps that field out of the verdict.
  ExpectKept<RaceCommonConfigCsv>({{R"({"duration": 60, "leadLevelThreshold": -2})", true},
                                   {R"({"duration": 60, "interval": -1})", false},
                                   {R"({"duration": 60, "botPerStage": -1})", false}});
  ExpectKept<BonusBankConfig>({{R"({"goldEarn": -1})", false}, {R"({"tokenRequired": 100})", true}});
}

}  // namespace
}  // namespace zv
