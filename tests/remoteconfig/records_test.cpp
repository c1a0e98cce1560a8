/*
 * Checks how remote records are matched to a player and how remote rows are merged into local
 * ones. Each test builds a small record by hand or from JSON and queries it with values on both
 * sides of a rule. The segment test edits one record step by step against a shared ad history, so
 * its assertions depend on their order.
 */
#include <gtest/gtest.h>

#include "core/helpers/game_extension.h"
#include "engine/serial/json.h"
#include "platform/device_info.h"
#include "platform/platform.h"
#include "remoteconfig/default_ads_remote_config_data.h"
#include "remoteconfig/default_remote_config_data.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/records/base_remote_config.h"
#include "remoteconfig/records/campaign_remote_config.h"
#include "support/engine_test.h"
#include "support/platform_test.h"

namespace zv {
namespace {

constexpr int64_t kHour = 3600;
// Revenue and time are parallel: entry i of both arrays describes the same ad. The first four ads
// earn 0.04 together, an average of 0.01 and so an eCPM of 10. The fifth comes much later, at hour
// 50, to probe the end of the window.
constexpr double kRevenues[] = {0.004, 0.006, 0.02, 0.01, 0.05};
constexpr int64_t kTimes[] = {0, kHour, 2 * kHour, 3 * kHour, 50 * kHour};
const RewardedAdHistory kHistory(kRevenues, kTimes);

using VersionedRecord = PlatformTest;

TEST_F(VersionedRecord, HoldsUpToItsVersionAndNotForANonsenseOne) {
  const std::string& app = Platform::Get().Device().AppVersion;
  // The app's own code must be above zero, or the case 0.0.0 below would not stand for a version
  // older than the app.
  ASSERT_GT(GameExtension::GetBundleCode(app), 0);
  // An empty limit and the app's own version both pass, so the limit is inclusive. Text that is
  // not a version makes the record invalid, not unlimited.
  const std::pair<std::string, bool> cases[] = {
      {"", true}, {app, true}, {"99.0.0", true}, {"0.0.0", false}, {"1.x.0", false}};
  for (const auto& [config, valid] : cases) {
    BaseRemoteConfig record;
    record.versionConfig = config;
    EXPECT_EQ(record.IsValidVersion(), valid) << config;
  }
}

TEST(Segments, TakeTheEcpmOverTheFirstAdsInTheWindow) {
  // The range {5, -1} has no upper end, so an eCPM of 10 falls inside it. Group 0 has no
  // conditions at all and is there to be passed over.
  SegmentConfig segment{.anyOf = {{}, {.rewardedEcpmRanges = {{5, -1}}}}};
  EXPECT_EQ(segment.TryGetMatchedGroup(1, 0, kHistory), 1) << "the group without conditions never matches";
  EXPECT_EQ(segment.GetRewardedStats(1, kHistory).adCount, 4);
  EXPECT_DOUBLE_EQ(segment.GetRewardedStats(1, kHistory).ecpm, 10);
  EXPECT_FALSE(segment.TryGetEcpmUpdatedGroup(kHistory)) << "the fifth ad is not counted";

  // The window is the same as before, so it is this count range that lets the fifth ad in and
  // raises the count from 4 to 5.
  segment.anyOf[1].rewardedAdCountRanges = {{3, 6}};
  EXPECT_EQ(segment.GetRewardedStats(1, kHistory).adCount, 5);
  EXPECT_EQ(segment.TryGetEcpmUpdatedGroup(kHistory), 1);
  // The reason lists ad count before eCPM, although the eCPM range was set first.
  EXPECT_EQ(segment.anyOf[1].GetReason(), "ad_count+ecpm");

  // The end of the window is exclusive: with 50 hours, the ad at exactly hour 50 drops out and the
  // count goes back to 4.
  segment.durationHours = 50;
  EXPECT_EQ(segment.GetRewardedStats(1, kHistory).adCount, 4);
  EXPECT_FALSE(segment.TryGetEcpmUpdatedGroup(kHistory));
  EXPECT_FALSE(segment.IsInDuration(50));

  // The count of 4 and the eCPM of 10 still satisfy the other two ranges, so the level alone
  // decides below. Both ends of 5 to 10 are included.
  segment.anyOf[1].levelRanges = {{5, 10}};
  for (const int level : {4, 5, 10, 11}) {
    EXPECT_EQ(segment.TryGetMatchedGroup(level, 0, kHistory).has_value(), level == 5 || level == 10) << level;
  }
}

TEST(AdsTargeting, ARowCountsPurchasesByLevelAndMayNeedASegment) {
  const AdsRemoteConfigData table{
      .configs = {{.segment = "fan"}, {.iapCountRanges = {{2, 2}}, .iapLevelRanges = {{1, 20}}}}};
  // Two of these three purchases, at levels 3 and 15, lie within 1 to 20. That gives the count of
  // 2 that the second row asks for, although iapCount says 3.
  const int purchases[] = {3, 15, 40};
  const std::string segments[] = {"fan"};
  EXPECT_EQ(table.TryGetMatchedIndex({.segmentIds = segments}), 0);
  EXPECT_EQ(table.TryGetMatchedIndex({.iapCount = 3, .iapPurchaseLevels = purchases}), 1);
  // A bare count of 2 is not enough: without purchase levels, no purchase can be placed in the
  // row's level range.
  EXPECT_EQ(table.TryGetConfig({.iapCount = 2}), nullptr);

  // A placement is switched off by an entry that says false; one without an entry stays enabled,
  // and a rewarded placement without an entry reports -1.
  const AdsRemoteConfig config{.adsInterstitialConfigData = {{InterstitialAdPlacement::lose_inter, false}}};
  EXPECT_FALSE(config.IsEnableInterstialAd(InterstitialAdPlacement::lose_inter));
  EXPECT_TRUE(config.IsEnableInterstialAd(InterstitialAdPlacement::win_inter));
  EXPECT_EQ(config.GetLimitWatchAdRewarded(RewardedAdPlacement::rv_revive), -1);
}

TEST(PathTuning, TheEarlierRangeWinsAndBadValuesAreNeutral) {
  // Level 17 lies in both ranges and takes all its values from the first. The bad speed -2 there
  // becomes the neutral 1, not the 2 of the second range, and the spacing -0.5 becomes 0. Level 21
  // is past the first range and falls to the second, whose end of -1 is open.
  const PathTuningRemoteConfig table{{{1, 20, 1.5f, -2, -0.5f, 3}, {15, -1, 2, 2, 1, 1}}};
  EXPECT_EQ(table.GetFullPathSpeedMultiplier(17), 1.5f);
  EXPECT_EQ(table.GetSpeedMultiplier(17), 1);
  EXPECT_EQ(table.GetMinSpacing(17), 0);
  EXPECT_EQ(table.GetMaxSpacing(17), 3);
  EXPECT_EQ(table.GetSpeedMultiplier(21), 2);
  EXPECT_EQ(table.GetSpeedMultiplier(0), 1);
}

TEST(MiniPacks, TheFirstEntryOfALocationCounts) {
  const auto layout = FromJson<MiniPackRemoteConfig>(
      R"({"locations": [{"location": 0, "tabs": [{"packs": [1]}]}, {"location": 0, "tabs": []}]})");
  // The second entry for location 0 has no tabs, so a size of 1 shows that it neither replaced nor
  // emptied the first. A location without an entry gives a null pointer.
  EXPECT_EQ(layout.GetTabs(MiniPackLocation::time_up)->size(), 1u);
  EXPECT_EQ(layout.GetTabs(MiniPackLocation::buy_booster), nullptr);
}

TEST(Campaigns, AnEntryNeedsAPrefixAndOneConditionAndIgnoresCase) {
  // The lookup takes its arguments in the reverse order of the last two fields. "SPRING" with
  // "net" fits both of the last two rows, and the earlier one wins. The second row fits "net"
  // alone but has no prefix to give, so the last lookup finds nothing.
  const CampaignRemoteConfig table{
      {{"any", "", ""}, {"", "net", ""}, {"both", "Net", "Spring"}, {"name", "", "spring"}}};
  EXPECT_EQ(table.TryGetKeyPrefix("SPRING", "net"), "both");
  EXPECT_EQ(table.TryGetKeyPrefix("spring", "other"), "name");
  EXPECT_EQ(table.TryGetKeyPrefix("", "net"), std::nullopt);
}

TEST(CountryParts, AreStrippedWhenOneIsTheDevices) {
  // One match with the device's country strips the other country part too, as in shop_CA_US. The
  // comparison is case-sensitive, a double underscore in the rest survives, and a key that would
  // be left empty is not stripped.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"shop_US", "shop"}, {"shop_CA_US", "shop"}, {"US_a__b", "a__b"}, {"shop_CA", {}}, {"shop_us", {}}, {"US", {}}};
  for (const auto& [key, stripped] : cases)
    EXPECT_EQ(RemoteConfigParam::TryStripCountryCodes(key, "US"), stripped) << key;
  // With no country known, the empty part between the two underscores must not pass for a match.
  EXPECT_FALSE(RemoteConfigParam::TryStripCountryCodes("a__b", ""));
}

TEST(TableMerge, ReplacesInPlaceAppendsSkipsRepeatsAndCuts) {
  using Row = std::pair<int, char>;
  using Rows = std::vector<Row>;
  const LogCapture log;
  // Id 5 occurs twice locally, and the remote row replaces the later one, 'c', in its place. The
  // new ids 4 and 21 go to the end in remote order, and the second remote row with id 4 is dropped
  // and logged.
  const Rows local = {{5, 'a'}, {2, 'b'}, {5, 'c'}, {30, 'd'}};
  const Rows remote = {{4, 'E'}, {5, 'F'}, {4, 'G'}, {21, 'H'}};
  EXPECT_EQ(MFirebaseRemoteConfig::OverrideById("Row", local, remote, &Row::first),
            (Rows{{5, 'a'}, {2, 'b'}, {5, 'F'}, {30, 'd'}, {4, 'E'}, {21, 'H'}}));
  // Counted before the next call, which merges the same repeated id again.
  EXPECT_EQ(log.Count("Remote config Row trùng id 4"), 1);
  // The limit of 4 applies to both sides: local 5, 5 and 30 go as well as remote 5 and 21, while
  // id 4 itself stays.
  EXPECT_EQ(MFirebaseRemoteConfig::OverrideById("Row", local, remote, &Row::first, 4), (Rows{{2, 'b'}, {4, 'E'}}));
}

TEST(TableMerge, ByTextSkipsRowsWithoutAnIdButTakesAnEmptyOne) {
  using Row = std::pair<std::optional<std::string>, int>;
  using Rows = std::vector<Row>;
  const LogCapture log;
  // An empty text is an id like any other, so remote 5 replaces local 2. A missing id matches
  // nothing: the local row stays as it is, and the remote one is skipped with a log line.
  const Rows local = {{"a", 1}, {"", 2}, {std::nullopt, 3}};
  const Rows remote = {{std::nullopt, 4}, {"", 5}, {"b", 6}, {"b", 7}};
  EXPECT_EQ(MFirebaseRemoteConfig::OverrideById("Segment", local, remote, &Row::first),
            (Rows{{"a", 1}, {"", 5}, {std::nullopt, 3}, {"b", 6}}));
  EXPECT_EQ(log.Count("Remote config Segment có phần tử thiếu id, bỏ qua"), 1);
  EXPECT_EQ(log.Count("Remote config Segment trùng id b"), 1);
}

}  // namespace
}  // namespace zv
