/*
 * Follows remote values from a fake backend to the readers that the game calls, and checks which
 * source wins when several could answer. The fixture writes the device settings, the campaign and
 * its conversion data before the game starts; a test adds its keys, starts, and fetches again
 * after later changes. A record comes from the most specific remote variant with a value, else
 * from the packaged configuration. Level chunks take a path of their own, being merged into one
 * pack that stands in front of the packaged levels. Several tests also count log lines, since a
 * rejected value otherwise leaves no trace.
 */
#include "remoteconfig/m_firebase_remote_config.h"

#include <fstream>

#include "board/authoring/level_source.h"
#include "board/level/level_loader.h"
#include "board/level/remote_level_pack.h"
#include "campaign/money/money_config.h"
#include "campaign/money/money_service.h"
#include "campaign/unlock/unlock_feature_config_data.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/content_path.h"
#include "platform/device_info.h"
#include "platform/platform.h"
#include "remoteconfig/default_ads_remote_config_data.h"
#include "remoteconfig/default_remote_config_data.h"
#include "remoteconfig/remote_config_helper.h"
#include "remoteconfig/remote_config_mode.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace zv {
namespace {

using Remote = MFirebaseRemoteConfig;

// Reads the packaged file directly, past the code under test, so the expectations follow the file
// when its numbers are tuned.
int PackagedWinCoin() {
  const std::string json = RequireFile(ContentPath("config/DefaultRemoteConfigData.json"));
  return FromJson<DefaultRemoteConfigData>(json).currencyRemoteConfig.winCoin;
}

/// Copies of the first level under those ids, all of one version.
std::string Chunk(int maxLevel, const std::vector<int>& ids, uint32_t version) {
  LevelRemoteConfigData chunk{.maxLevel = maxLevel};
  for (const int id : ids) {
    // A fresh copy for each id. The content stays that of level 1, so the id, version and
    // difficulty set below are what tells a remote level from the packaged one.
    VarUrizlevelData level = LevelSource::OfPackagedLevel(1).level;
    level.id = id;
    level.version = version;
    level.difficulty = DifficultyType::hard;
    chunk.levelRemoteConfigs.push_back(std::make_shared<VarUrizlevelData>(level));
  }
  return RemoteConfigHelper::SerializeToBase64(chunk);
}

/// A device in VN, which the campaign with the prefix "p1" has brought in just now.
class RemoteConfigTest : public GameTest {
 protected:
  // All of this has to exist before the game starts, because the country and the campaign decide
  // which variants the first fetch picks. The campaign is spelled "spring" in one place and
  // "Spring" in the other, so a match must ignore case.
  RemoteConfigTest() {
    LogHelper::ShowLog = true;
    SetSettings(R"({"deviceCountry": "VN"})");
    SetRemoteConfig("campaign_remote_config", R"({"campaigns": [{"keyPrefix": "p1", "campaign": "spring"}]})");
    // The stream is a temporary and is closed at the end of the statement, so the file is complete
    // before anything reads it.
    std::ofstream(BackendFile("conversion_data.json")) << R"({"af_status": "non-organic", "campaign": "Spring"})";
  }

  std::filesystem::path BackendFile(std::string_view name) const { return options.game.platform.backendDir / name; }
  // The doubled braces are how fmt writes literal ones: for 20 the result is {"winCoin": 20}.
  void SetWinCoin(std::string_view key, int coins) { SetRemoteConfig(key, fmt::format(R"({{"winCoin": {}}})", coins)); }
  // Runs the game until the ads have sent an app_open event, which serves as the sign that startup
  // has come far enough for the checks.
  void Start() {
    RunUntil([this] { return !EventParams("ads", "app_open").empty(); });
  }
  // Changed backend values are not seen until another fetch, so a test calls this after a change
  // that comes after Start.
  void FetchAgain() { Await(Remote::Initialize()); }

  LogCapture log;
  ZizoVazaLevelLoader loader;
};

// From strongest to weakest, the order is campaign with country, country, campaign, plain key. The
// amounts are all different, so the number that is read tells which key supplied it.
TEST_F(RemoteConfigTest, TheMostSpecificVariantWithAValueWins) {
  SetWinCoin("currency_remote_config", 20);
  SetWinCoin("p1_currency_remote_config", 30);
  // DE is not the device's country, so this 99 must lose to the 30 of the campaign.
  SetWinCoin("currency_remote_config_DE", 99);
  Start();
  EXPECT_EQ(Remote::GetCurrencyRemoteConfig(), 30) << "the campaign is applied in the run that learns of it";
  RunFor(1);
  EXPECT_EQ(EventParams("analytics", "af_conversion_data").at(0)["campaign_applied"], 1);

  // With 40 for the country and 30 for the campaign, the country wins. VN_TH is not taken for VN,
  // and the empty text under the most specific key counts as no value, so the search goes on past
  // it.
  SetWinCoin("currency_remote_config_VN", 40);
  SetWinCoin("currency_remote_config_VN_TH", 45);
  SetRemoteConfig("p1_currency_remote_config_VN", "");
  FetchAgain();
  EXPECT_EQ(Remote::GetCurrencyRemoteConfig(), 40);

  SetWinCoin("p1_currency_remote_config_VN", 50);
  FetchAgain();
  EXPECT_EQ(Remote::GetCurrencyRemoteConfig(), 50);
  EXPECT_GT(log.Count("[RemoteConfig] Override campaign + country: currency_remote_config -> "
                      "p1_currency_remote_config_VN (country=VN, campaign=p1)"),
            0);

  // In the test mode the key with the prefix test_ goes before all the variants set above,
  // including the 50 that won until now.
  SetWinCoin("test_currency_remote_config", 60);
  RemoteConfigModeSetting::SetMode(RemoteConfigMode::TestRemote);
  FetchAgain();
  EXPECT_EQ(Remote::GetCurrencyRemoteConfig(), 60);

  // The local mode shuts out remote values altogether: records come from the package, and a plain
  // text reads as empty even though the backend still has one.
  RemoteConfigModeSetting::SetMode(RemoteConfigMode::Local);
  FetchAgain();
  EXPECT_EQ(Remote::GetCurrencyRemoteConfig(), PackagedWinCoin());
  EXPECT_EQ(Remote::GetStringValue("currency_remote_config"), "");
}

// A failed fetch treats two kinds of value differently. Records fall back to the package, while
// single numbers keep what the last successful run activated.
TEST_F(RemoteConfigTest, AFailedFetchGivesPackagedRecordsButTheLastRunsValues) {
  // Written before Boot, as if an earlier run had left it. The record is a text inside the JSON,
  // hence the escaped quotes.
  Prefs().SetString("remote_config_activated",
                    R"({"currency_remote_config": "{\"winCoin\": 20}", "opening_coin": "70", "game_version": "99.0"})");
  // The game must be booted to take the command, and the failure must be switched on before Start
  // lets the first fetch happen.
  Boot();
  Drive("fail remote_config on");
  Start();
  EXPECT_EQ(log.Count("[RemoteConfig]: Fetch failed (Failure) — configs parsed at boot use Local Config"), 1);
  EXPECT_EQ(Remote::GetCurrencyRemoteConfig(), PackagedWinCoin());
  EXPECT_EQ(Remote::GetLongValue("opening_coin"), 70);
  EXPECT_FALSE(Remote::CheckForceUpdate()) << "the version of an earlier run asks for nothing";

  Drive("fail remote_config off");
  // A second way to fail: the fetch itself is allowed again, but the file is not valid JSON. The
  // 70 must survive this as well.
  std::ofstream(BackendFile("remote_config.json")) << "[oops";
  FetchAgain();
  EXPECT_EQ(log.Count("remote_config.json cannot be used"), 1);
  EXPECT_EQ(Remote::GetLongValue("opening_coin"), 70);
}

// Without a table the readers give neutral values: a speed multiplier of 1 and a spacing of 0.
TEST_F(RemoteConfigTest, PathTuningIsTheRemoteTableElseThePackagedOneElseNone) {
  EXPECT_EQ(Remote::GetPathTuningRemoteConfig(), nullptr) << "before the packaged records have loaded";
  EXPECT_EQ(Remote::GetSpeedMultiplier(5), 1);
  EXPECT_EQ(Remote::GetMaxSpacing(5), 0);

  Start();
  ASSERT_NE(Remote::GetPathTuningRemoteConfig(), nullptr);
  EXPECT_EQ(Remote::GetPathTuningRemoteConfig()->FindRange(5), 0) << "the packaged table";

  SetRemoteConfig("path_tuning_remote_config",
                  R"({"ranges": [{"levelStart": 9, "levelEnd": -1, "speedMultiplier": 1.5, "minSpacing": 0.25}]})");
  FetchAgain();
  // Level 5 matched the packaged table but is below the remote range, and -1 means no match. The
  // remote table thus replaces the packaged one and is not merged with it.
  EXPECT_EQ(Remote::GetPathTuningRemoteConfig()->FindRange(5), -1);
  // Level 9 matches although levelEnd is -1, so a range with that end is open upwards. 1.5 and
  // 0.25 are exact in binary, which permits comparing for equality.
  EXPECT_EQ(Remote::GetSpeedMultiplier(9), 1.5f);
  EXPECT_EQ(Remote::GetMinSpacing(9), 0.25f);
}

TEST_F(RemoteConfigTest, ReadersRefuseWhatDoesNotFit) {
  // The first three are records of the game and the last is its version. The keys between them
  // belong to no feature and exist to feed the generic readers.
  const std::pair<const char*, const char*> values[] = {{"loop_level_remote_config", "{}"},
                                                        {"currency_remote_config", "  "},
                                                        {"revive_remote_config", "null"},
                                                        {"yes", " TRUE "},
                                                        {"zero", "0"},
                                                        {"word", "yes"},
                                                        {"fraction", "12.5"},
                                                        {"empty", " {} "},
                                                        {"blank", " \n "},
                                                        {"record", R"({"winCoin": 3})"},
                                                        {"misfit", R"({"winCoin": []})"},
                                                        {"game_version", "latest"}};
  for (const auto& [key, value] : values) SetRemoteConfig(key, value);
  Start();

  // An empty object is a valid record whose fields keep their defaults, so it wins over the
  // package. Blank text and null are not records, and there the packaged one is used.
  EXPECT_EQ(Remote::GetLoopLevelRemoteConfig(), 0) << "a remote record replaces the packaged one whole";
  EXPECT_EQ(Remote::GetCurrencyRemoteConfig(), PackagedWinCoin());
  EXPECT_FALSE(Remote::GetReviveRemoteConfig().reviveConfigDatas.empty());
  EXPECT_GT(log.Count("Load Currency Local Config (parse failed, key=currency_remote_config)"), 0);
  EXPECT_EQ(log.Count("Invalid version, skip force update (remote=latest"), 1);
  // Spaces around the value and its case are ignored, and 0 is accepted as false. The text "yes"
  // gives no value instead of being guessed at, as does a fraction where a whole number is asked
  // for.
  EXPECT_EQ(Remote::GetBoolValue("yes"), true);
  EXPECT_EQ(Remote::GetBoolValue("zero"), false);
  EXPECT_EQ(Remote::GetBoolValue("word"), std::nullopt);
  EXPECT_EQ(Remote::GetLongValue("fraction"), std::nullopt);
  EXPECT_EQ(Remote::TryGetRemoteData<CurrencyRemoteConfig>("record").value().winCoin, 3);
  // Earlier reads have logged lines with the same start, so the loop is measured against this
  // count.
  const int errors = log.Count("Remote config ");
  for (const char* key : {"empty", "misfit", "word", "missing", "blank"}) {
    EXPECT_FALSE(Remote::TryGetRemoteData<CurrencyRemoteConfig>(key)) << key;
  }
  // The three are misfit, word and blank. An empty object and a missing key also give no record,
  // but silently.
  EXPECT_EQ(log.Count("Remote config "), errors + 3) << "what is neither empty nor a record does not parse";
  EXPECT_EQ(log.Count("Remote config blank: "), 1);
}

// A value out of bounds is treated as absent, not moved to the nearest bound. For a record, one
// bad field rejects the whole, so the packaged record is used.
TEST_F(RemoteConfigTest, ANumberOutsideItsBoundsLeavesTheLocalConfiguration) {
  SetRemoteConfig("currency_remote_config", R"({"winCoin": -100000})");
  SetRemoteConfig("opening_coin", "-5");
  SetRemoteConfig("level_unlock_leaderboard", "3000000000");
  SetRemoteConfig("level_unlock_user_profile", "0");
  SetRemoteConfig("bonus_coin_reward_unlock_level", "7");
  SetRemoteConfig("unlock_feature_remote_config", R"({"featureInfos": [{"featureType": 0, "levelUnlock": -4}]})");
  Start();

  EXPECT_EQ(Remote::GetCurrencyRemoteConfig(), PackagedWinCoin());
  EXPECT_GT(log.Count("TryDeserializeFromJson failed: winCoin: -100000 is outside its bounds, at least 0"), 0);
  EXPECT_GT(log.Count("Load Currency Local Config (parse failed, key=currency_remote_config)"), 0);
  // Read from the player's balance after startup, which shows that the -5 did not reach the money
  // of a new player.
  EXPECT_EQ(MoneyService::GetMoney(MoneyType::coin), ConfigService::Get<MoneyConfig>().openingCoin);
  // 3000000000 fits in 64 bits but is above 2147483647, the limit of a 32-bit int.
  EXPECT_EQ(Remote::GetLongValue("level_unlock_leaderboard"), std::nullopt);
  EXPECT_EQ(Remote::GetLongValue("level_unlock_user_profile"), 0) << "a level is only compared with the player's";
  EXPECT_EQ(Remote::GetLongValue("bonus_coin_reward_unlock_level"), 7);
  EXPECT_EQ(log.Count("Remote config opening_coin: -5 is outside its bounds, from 0 to 2147483647"), 1);
  EXPECT_EQ(Remote::TryGetRemoteData<UnlockFeatureRemoteData>("unlock_feature_remote_config")
                .value()
                .featureInfos.at(0)
                .levelUnlock,
            -4)
      << "a negative level keeps that feature closed";
}

// The same long text is placed where three different messages would quote it: as a plain value, as
// the name of an enumerator and as a key in a map.
TEST_F(RemoteConfigTest, ALogLineQuotesOnlyTheStartOfALongValue) {
  const std::string junk(100'000, 'x');
  SetRemoteConfig("game_version", junk);
  SetRemoteConfig("tutorial_remote_config", fmt::format(R"({{"tutorialConfigs": [{{"tutorialType": "{}"}}]}})", junk));
  SetRemoteConfig("opening_booster", fmt::format(R"({{"defaultValue": {{"{}": 3}}}})", junk));
  Start();
  EXPECT_FALSE(Remote::CheckForceUpdate());
  // A run of 1000 characters must not turn up in the log, though a shorter quotation may. The
  // counts below make sure that the lines were written at all, since an empty log would pass this
  // check too.
  EXPECT_EQ(log.Count(junk.substr(0, 1000)), 0);
  EXPECT_GT(log.Count("Invalid version, skip force update (remote=xxx"), 0);
  EXPECT_GT(log.Count("is not a known name"), 1);
  EXPECT_GT(log.Count("more bytes)"), 2);
}

TEST_F(RemoteConfigTest, AdTablesFallBackAndSegmentsMerge) {
  SetRemoteConfig("ads_remote_config", R"({"configs": [{"levelRanges": [{"from": 1, "to": 9}],
                                           "config": {"adGamePlayData": {"ChurnRisk": 77}}}]})");
  SetRemoteConfig("segment_ads_remote_config", R"({"segments": [{"durationHours": 1}, {"id": ""}]})");
  Start();
  // The upper end of a range belongs to it: level 9 takes the remote 77, and level 10 has no
  // remote range and falls back. The fallback still looks at the player, as one purchase turns the
  // banner off.
  EXPECT_EQ(Remote::GetAdsRemoteConfig({.level = 9}).ChurnRisk(), 77);
  EXPECT_TRUE(Remote::GetAdsRemoteConfig({.level = 10}).IsShowBanner());
  EXPECT_FALSE(Remote::GetAdsRemoteConfig({.level = 10, .iapCount = 1}).IsShowBanner());

  const std::vector<SegmentConfig>& segments = Remote::SegmentAdsRemoteConfig().segments;
  // Of the two remote segments, one omits its id and the other has an empty one. That is reported
  // in the log but does not discard the configuration.
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments.back().id, "");
  EXPECT_GT(log.Count("Remote config SegmentConfig có phần tử thiếu id"), 0);
}

// The comparison is exact and without trimming: the version followed by a space is another text,
// so gift codes stay on for it.
TEST_F(RemoteConfigTest, GiftCodesAreOffForExactlyOneVersion) {
  Start();
  const std::string& version = Platform::Get().Device().AppVersion;
  for (const std::string& disabled : {version, version + " "}) {
    SetRemoteConfig("version_disable_coupon", disabled);
    FetchAgain();
    EXPECT_EQ(Remote::GetEnableGiftCode(), disabled != version);
  }
}

TEST_F(RemoteConfigTest, ChunksMergeAndReplacePackagedLevels) {
  // Chunk 5 has a variant for VN, which takes the place of the general one, so level 3 is gone.
  // Level 1 occurs in two chunks, and the one from the first chunk stays, as its version of 100
  // shows. The maxLevel of 600 also comes from the first chunk, not from the larger 900.
  SetRemoteConfig("level_remote_config", Chunk(600, {7, 1}, 100));
  SetRemoteConfig("level_remote_config_5", Chunk(0, {3}, 101));
  SetRemoteConfig("level_remote_config_5_VN", Chunk(900, {1, 2}, 102));
  Start();

  const LevelRemoteConfigData* pack = RemoteLevelPack::GetLevelRemoteDataConfig();
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->maxLevel, 600);
  std::vector<int> ids;
  for (const LevelRecordPtr& level : pack->levelRemoteConfigs) ids.push_back(level->id);
  EXPECT_EQ(ids, (std::vector{7, 1, 2}));
  // The chunks mark their levels as hard, which is reported as 1. A level outside the pack has no
  // remote difficulty, which is different from an easy one.
  EXPECT_EQ(RemoteLevelPack::GetLevelDifficultRemoteConfig(2), 1);
  EXPECT_EQ(RemoteLevelPack::GetLevelDifficultRemoteConfig(3), std::nullopt);
  // The pack takes precedence in the loader as well: asking for level 1 gives the remote copy, not
  // the packaged level.
  EXPECT_EQ(Await(loader.LoadAsync(1))->version, 100u);
}

// The chunk is met twice: by the fetch, and again when the campaign is applied.
TEST_F(RemoteConfigTest, ADamagedChunkLeavesNoPackAndTheGameStarts) {
  SetRemoteConfig("level_remote_config", Chunk(600, {1}, 100));
  // Cut to 60 characters, so the text begins like a chunk but cannot be read to its end. The chunk
  // before it is intact.
  SetRemoteConfig("level_remote_config_2", Chunk(0, {2}, 100).substr(0, 60));
  SetWinCoin("p1_currency_remote_config", 30);
  Start();

  EXPECT_EQ(log.Count("FetchDataAsync failed: the level chunk level_remote_config_2"), 1);
  EXPECT_EQ(log.Count("ReapplyCampaign failed: the level chunk level_remote_config_2"), 1);
  // The campaign and its 30 coins are in force although the chunk failed while the campaign was
  // being applied, so a bad level chunk does not hold back the other values.
  EXPECT_TRUE(Remote::IsCampaignLocked());
  EXPECT_EQ(Remote::GetCurrencyRemoteConfig(), 30);
  // One damaged chunk discards the pack as a whole, including level 1 from the intact chunk. The
  // loader then returns the packaged level unchanged.
  EXPECT_FALSE(RemoteLevelPack::GetLevelRemoteDataConfig());
  EXPECT_EQ(*Await(loader.LoadAsync(1)), LevelSource::OfPackagedLevel(1).level);
}

TEST_F(RemoteConfigTest, AMissingPackagedAssetDoesNotPreventTheFetch) {
  SetWinCoin("currency_remote_config", 20);
  Boot();
  // Set after Boot but before Start, so the failure is in place when the fallback records are
  // loaded. The asset belongs to the ads, while the value checked below is the remote one for the
  // currency.
  AssetStore::SetFailing(std::string(DefaultAdsRemoteConfigData::kAssetKey), true);
  Start();
  EXPECT_GE(log.Count("[Asset] Failed to load"), 1);
  EXPECT_EQ(Remote::GetCurrencyRemoteConfig(), 20);
}

}  // namespace
}  // namespace zv
