// Keeps content/backend/remote_config.sample.json true to the records that the features read.

#include <fstream>

#include <gmock/gmock.h>

#include "board/level/remote_level_pack.h"
#include "engine/assets/content_path.h"
#include "engine/base/log.h"
#include "engine/serial/json.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/record_readers.h"
#include "support/lobby_test.h"

namespace zv {
namespace {

using Param = RemoteConfigParam;

std::string SampleText() { return RequireFile(ContentPath("backend/remote_config.sample.json")); }

/// A reader skips a field that it does not know and defaults one that is missing, so a misspelt name would go unseen.
void ExpectSameFields(const Value& sample, const Value& record, const std::string& path) {
  // Walks both trees in step and compares structure only: a plain value is not checked, since its
  // name already matched one level up. An empty map in the sample is passed without a look at the
  // record.
  if (sample.IsArray()) {
    // Stops this call before the loop indexes an array of another length. ASSERT leaves only the
    // current function, so the comparison of the other fields goes on.
    ASSERT_EQ(sample.AsArray().size(), record.AsArray().size()) << path;
    for (size_t i = 0; i < sample.AsArray().size(); ++i)
      ExpectSameFields(sample.AsArray()[i], record.AsArray()[i], path);
  } else if (sample.IsMap() && !sample.AsMap().empty()) {
    // This direction finds names in the sample that the type does not read, such as a misspelt
    // one, which is missing from the value written back. The path tells where in a nested record
    // it sits.
    for (const auto& [name, value] : sample.AsMap()) {
      const std::string field = path + "." + name.AsText();
      if (const Value* read = record.Find(name.AsText())) {
        ExpectSameFields(value, *read, field);
      } else {
        ADD_FAILURE() << "nothing reads " << field;
      }
    }
    // The reverse direction finds fields that the type writes but the sample omits. A field added
    // to a record therefore has to be added to the sample as well.
    for (const auto& [name, value] : record.AsMap()) {
      EXPECT_TRUE(sample.Find(name.AsText())) << "the sample lacks " << path << "." << name.AsText();
    }
  }
}

TEST(RemoteConfigSample, EveryRecordHasExactlyTheFieldsOfItsReader) {
  const Value sample = ParseJson(SampleText());
  for (const auto& [key, through] : kRecordReaders) {
    const Value* json = sample.Find(key);
    // The sample needs an entry for each row of the reader table; the first one missing ends the
    // test.
    ASSERT_TRUE(json) << key;
    ExpectSameFields(*json, through(*json), std::string(key));
  }
}

/// A number of a remote record that makes no sense there, beside one that does. `$` in `json` stands for either.
struct BoundsCase {
  // Has to equal a key in kRecordReaders, or the lookup in the test fails.
  std::string_view key;
  std::string_view json;
  // Both numbers are kept as text because they are pasted into the JSON before it is parsed.
  std::string_view refused;
  std::string_view allowed;
};

// Many allowed values sit right on the bound: a win rate of 1 against 1.5, a duration of 1 against
// 0, a shop amount of -1. The other numbers in a row must be valid themselves, since they stay the
// same in both runs.
constexpr BoundsCase kBoundsCases[] = {
    {Param::CURRENCY_REMOTE_CONFIG, R"({"winCoin": $})", "-100000", "0"},
    {Param::VERSION_REMOTE_CONFIG, R"({"startlevelnewversion": $})", "-1", "1"},
    {Param::REVIVE_REMOTE_CONFIG, R"({"reviveConfigDatas": [{"price": $, "value": 2}]})", "-300", "0"},
    {Param::PATH_COUNTER_REMOTE_CONFIG, R"({"buyQuantity": 1, "price": $})", "-200", "200"},
    {Param::OPENING_BOOSTER, R"({"defaultValue": {"UNDO": 3, "SHUFFLE": $}})", "-3", "0"},
    {Param::ADVENTURE_MILESTONE_REMOTE_CONFIG,
     R"({"nodes": [{"nodeId": 1, "levelRequired": 1, "reward": [{"resourceValue": $}]}]})", "-50", "50"},
    {Param::IAP_PRODUCTS_REMOTE_CONFIG, R"({"products": [{"googlePlayPrice": $, "appleAppStorePrice": 0.99}]})",
     "-0.99", "0.99"},
    {Param::SHOP_REMOTE_CONFIG,
     R"({"bundlePacks": [{"limitedBuy": -1, "duration": -1, "resourceItems": [{"resourceValue": $}]}]})", "-100000",
     "-1"},
    {Param::WIN_STREAK_REMOTE_CONFIG, R"({"commonConfigData": {"duration": $, "levelUnlock": -1}})", "0", "1"},
    {Param::BATTLE_PASS_REMOTE_CONFIG, R"({"bonusBankConfig": {"tokenRequired": $, "goldEarn": 10}})", "-10", "0"},
    {Param::CHAIN_OFFER_REMOTE_CONFIG, R"({"commonConfigData": {"duration": 60, "interval": $}})", "-1", "0"},
    {Param::HALLOWEEN_REMOTE_CONFIG, R"({"stageConfigs": [{"items": [{"x": $, "y": 0}]}]})", "-1", "0"},
    {Param::BOAT_RACE_REMOTE_CONFIG, R"({"botConfigs": [{"speedConfigs": [{"winRate": $, "minTime": 1}]}]})", "1.5",
     "1"},
    {Param::SKY_RACE_REMOTE_CONFIG, R"({"stageConfigs": [{"levelRequire": 3, "bot1MinCount": $}]})", "-1", "0"},
    {Param::BALLOON_RISE_REMOTE_CONFIG, R"({"milestoneConfigs": [{"winRequire": $}]})", "-1", "0"},
};

/// Numbers that a reader gives a meaning, such as a level that is only compared with the player's, or a negative
/// "no limit": the record that holds one is kept.
constexpr std::pair<std::string_view, std::string_view> kKeptCases[] = {
    {Param::GAMEPLAY_REMOTE_CONFIG,
     R"({"gameplayRemoteConfig": {"homeScreenUnlockLevel": 0, "homeScreenFrequency": -1}})"},
    {Param::GAME_THEME_REMOTE_CONFIG, R"({"themeOrder": [0, 2], "levelGap": -20})"},
    {Param::UI_GAME_FLOW_REMOTE_CONFIG, R"({"uIWinFlowConfig": {"levelStart": 0, "levelEnd": -1}})"},
    {Param::LOOP_LEVEL_REMOTE_CONFIG, R"({"levelstart": -50})"},
    {Param::PATH_COUNTER_REMOTE_CONFIG, R"({"unlockLevel": 0, "buyQuantity": 1, "price": 200})"},
    {Param::PATH_TUNING_REMOTE_CONFIG, R"({"ranges": [{"levelStart": 0, "levelEnd": -1, "speedMultiplier": 2}]})"},
    {Param::ADS_REMOTE_CONFIG,
     R"({"configs": [{"levelRanges": [{"from": 0, "to": -1}], "config": {"adGamePlayData": {"interstitialTimerInter": -30,
         "levelShowBanner": 0}, "adsRewardedLimitData": [{"placement": 1, "maxRewardedPerDay": -1}]}}]})"},
    {Param::WIN_REWARD_MULTIPLIER_REMOTE_CONFIG, R"({"hardMultiplier": -2, "extremeMultiplier": 0})"},
    {Param::UNLOCK_FEATURE_REMOTE_CONFIG, R"({"featureInfos": [{"featureType": 0, "levelUnlock": -1}]})"},
    {Param::NEW_ELEMENT_REMOTE_CONFIG, R"({"unlockNewElements": [{"unlockLevel": 0}]})"},
    {Param::TUTORIAL_REMOTE_CONFIG, R"({"tutorialConfigs": [{"levelUnlock": -1}]})"},
    {Param::ADVENTURE_MILESTONE_REMOTE_CONFIG, R"({"nodes": [{"nodeId": 1, "levelRequired": 0}]})"},
    {Param::ADVENTURE_COMMON_REMOTE_CONFIG, R"({"maxId": -1})"},
    {Param::REMOVE_ADS_POPUP_REMOTE_CONFIG, R"({"levelUnlock": 0, "showRemoveAdsBeforeInterCount": [2, 0]})"},
    {Param::SHOP_REMOTE_CONFIG,
     R"({"bundlePacks": [{"limitedBuy": -7, "duration": -60, "levelTrigger": -1, "tag": {"tagType": 2, "tagValue": 160}}]})"},
    {Param::SHOP_UNLOCK_FEATURE_REMOTE_CONFIG,
     R"({"shopUnlockFeatures": [{"unlockConditions": [{"conditionType": 0, "conditionParams": [-5]}]}]})"},
    {Param::HALLOWEEN_REMOTE_CONFIG,
     R"({"commonConfigData": {"duration": 60, "levelUnlockOldUser": -1, "startDuster": -1}})"},
};

TEST(RemoteConfigBounds, ANumberWithAMeaningKeepsTheRecord) {
  for (const auto& [key, json] : kKeptCases) {
    const auto reader = std::ranges::find(kRecordReaders, key, &RecordReader::key);
    // Guards the dereference below: a key without a reader would leave the iterator at the end of
    // the table.
    ASSERT_NE(reader, std::end(kRecordReaders)) << key;
    // The result is thrown away; what counts is that the reader raises no exception for the
    // number.
    EXPECT_NO_THROW(reader->through(ParseJson(json))) << key;
  }
}

TEST(RemoteConfigBounds, ANumberOutsideItsBoundsRefusesTheWholeRecord) {
  // Puts the number in place of the first `$` and parses only then, since the template is not JSON
  // yet. A template without `$` would make replace throw std::out_of_range.
  const auto fill = [](std::string_view json, std::string_view number) {
    std::string text(json);
    text.replace(text.find('$'), 1, number);
    return ParseJson(text);
  };
  for (const BoundsCase& bounds : kBoundsCases) {
    // Names the key and the refused number in each failure of this round, as the assertions below
    // do not print them.
    SCOPED_TRACE(fmt::format("{}: {}", bounds.key, bounds.refused));
    const auto reader = std::ranges::find(kRecordReaders, bounds.key, &RecordReader::key);
    ASSERT_NE(reader, std::end(kRecordReaders));
    // The same text with a good number must pass, which shows that the refusal below comes from
    // the number and not from the rest of the text.
    EXPECT_NO_THROW(reader->through(fill(bounds.json, bounds.allowed)));
    // Type and message are both checked, so an error of another kind, such as a wrong value type,
    // does not count as a refusal.
    EXPECT_THAT([&] { reader->through(fill(bounds.json, bounds.refused)); },
                testing::ThrowsMessage<SerialError>(testing::HasSubstr("is outside its bounds")));
  }
}

using RemoteConfigSampleTest = LobbyTest;

TEST_F(RemoteConfigSampleTest, TheLobbyRunsOnTheWholeSampleWithEveryFeatureUnlocked) {
  std::filesystem::create_directories(options.game.platform.backendDir);
  // The sample has to be on disk before EnterHome starts the game. The stream is a temporary, so
  // the file is flushed and closed at the end of this statement.
  std::ofstream(options.game.platform.backendDir / "remote_config.json") << SampleText();
  const Tracked listener;
  // Connected before the lobby starts, so an error logged while the config is loaded fails the
  // test as well, with its text in the message.
  Log::OnLine().Connect(&listener, [](const LogLine& line) { EXPECT_NE(line.level, LogLevel::Error) << line.text; });
  EnterHome(60);
  DismissPopups();

  // The level data has no row in the reader table, so the field comparison above does not reach
  // it. It is checked here through the game's own getter.
  EXPECT_TRUE(RemoteLevelPack::GetLevelRemoteDataConfig());
  EXPECT_TRUE(MFirebaseRemoteConfig::GetBoolValue(Param::AUTO_LOAD_INTER));
  // These keys have no record type and so no row in the table either. Reading them through the
  // running config shows that the sample supplies them under the names the game asks for.
  for (const std::string_view key :
       {Param::OPENING_COIN, Param::BONUS_COIN_REWARD_UNLOCK_LEVEL, Param::LEVEL_UNLOCK_USER_PROFILE,
        Param::LEVEL_FORCE_SHOW_USER_PROFILE, Param::LEVEL_UNLOCK_LEADERBOARD}) {
    EXPECT_TRUE(MFirebaseRemoteConfig::GetLongValue(key)) << key;
  }
}

}  // namespace
}  // namespace zv
