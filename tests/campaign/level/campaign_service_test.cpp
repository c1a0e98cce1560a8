/*
 * Checks how the campaign picks, labels, restarts and ends its levels, and how remote tables
 * change themes, unlocks and rewards. The first tests work on plain tables and need no game; the
 * rest boot it, with remote values and saved data set beforehand because they are read as it
 * starts. Levels are started through PlayLevel, and the results are read back from the campaign,
 * the hearts and the reported events. Events pile up over a test, so the expected counts cover
 * everything since its start.
 */
#include "board/level/level_remote_config_data.h"
#include "campaign/campaign_test.h"
#include "campaign/level/campaign_config_data.h"
#include "campaign/new_element/new_element_config_data.h"
#include "campaign/unlock/unlock_feature_service.h"
#include "core/config/config_service.h"
#include "engine/assets/sprite.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "events/sky_race/sky_race_data_repository.h"
#include "events/sky_race/sky_race_service.h"
#include "playerdata/context/player_data_context.h"
#include "remoteconfig/remote_config_helper.h"
#include "seasonal/halloween/halloween_service.h"
#include "ui/scene/navigation_helper.h"

namespace zv {
namespace {

using enum DifficultyType;

TEST(LoopLevelPools, GivesUpItsWishesOneByOne) {
  // The second argument of Pick acts as a floor. Above 1 with 3 barred, 4 is left. Above 3 with
  // both 3 and 4 barred, 4 comes back even so, as the recent ones are forgiven before the floor
  // is. Above 4 there is no hard level, so the pick goes round to 1. A difficulty without levels
  // and an empty pool give 1 too.
  const LoopLevelPools pools({{1, hard}, {2, normal}, {3, hard}, {4, hard}});
  EXPECT_EQ(pools.Pick(hard, 1, {3}), 4);
  EXPECT_EQ(pools.Pick(hard, 3, {3, 4}), 4);
  EXPECT_EQ(pools.Pick(hard, 4, {}), 1);
  EXPECT_EQ(pools.Pick(extreme, 0, {}), 1);
  EXPECT_EQ(LoopLevelPools().Pick(normal, 0, {}), 1);
}

// A remote record of zeros must not make a win worth nothing.
TEST(WinRewardMultiplier, MultipliesOnlyItsTokensAndNeverBelowOne) {
  const WinRewardMultiplierConfigCsv usual = WinRewardMultiplierConfigCsv::Default();
  // Money stays on the token list, so it is the lower bound that gives 1 here, not the rule for
  // tokens off the list.
  const WinRewardMultiplierConfigCsv zeros{0, 0, {ResourceType::money}};
  EXPECT_EQ(usual.GetMultiplier(normal, ResourceType::money), 1);
  EXPECT_EQ(usual.GetMultiplier(hard, ResourceType::money), 2);
  EXPECT_EQ(usual.GetMultiplier(extreme, ResourceType::money), 3);
  // The duster is not among the multiplied tokens, so even an extreme level leaves it at 1.
  EXPECT_EQ(usual.GetMultiplier(extreme, ResourceType::halloween_duster), 1);
  for (const DifficultyType difficulty : {normal, hard, extreme})
    EXPECT_EQ(zeros.GetMultiplier(difficulty, ResourceType::money), 1);
}

TEST(NewElementTable, MeasuresTheWayToTheNextElement) {
  // The rows are out of order and two share level 20, so the table has to sort them itself and let
  // the later row win.
  const NewElementRemoteData table{{{20, ElementType::Barn}, {10, ElementType::Curtain}, {20, ElementType::Towel}}};
  // At level 15 the way runs from 10 to 20. Four levels were done before this one and five with
  // it, which gives 0.4 to 0.5.
  EXPECT_FLOAT_EQ(table.ProgressAt(15)->from, 0.4f);
  EXPECT_FLOAT_EQ(table.ProgressAt(15)->to, 0.5f);
  EXPECT_FLOAT_EQ(table.ProgressAt(10)->to, 1);
  EXPECT_EQ(table.ProgressAt(11)->elementType, ElementType::Towel);
  // Past the last element there is no progress to show, and level 11 lies on the way to an element
  // without bringing one.
  EXPECT_FALSE(table.ProgressAt(21));
  EXPECT_FALSE(table.TryGetNewBlockType(11));

  // The packaged table hands on one row a level, the later of two.
  const NewElementConfigData packaged{table.unlockNewElements};
  // Three rows become two, in order of level: Curtain at 10, then Towel at 20, which replaces
  // Barn.
  const NewElementRemoteData handedOn = packaged.ToRemoteData();
  ASSERT_EQ(handedOn.unlockNewElements.size(), 2);
  EXPECT_EQ(handedOn.unlockNewElements[0].elementType, ElementType::Curtain);
  EXPECT_EQ(handedOn.unlockNewElements[1].elementType, ElementType::Towel);
}

TEST_F(CampaignTest, AnUpdateMovesThePlayerAndAnEarlierLevelDropsTheGap) {
  SetRemoteConfig("version_remote_config", R"({"startlevelnewversion": 100})");
  PlayerCampaignCollection saved;
  saved.CurrentLevel = 150;
  saved.Version = "0.0.1";
  Seed(saved);
  Drive("until screen_main_menu");
  // The update maps level 150 to 100, a gap of 50, and the label carries both numbers.
  EXPECT_EQ(Campaign().LevelTracking(), "150_100");
  Campaign().SetLevel(51);
  EXPECT_EQ(Campaign().LevelTracking(), "51_1");
  // Level 51 less the gap is still 1, but level 50 would become 0. The gap is then dropped and
  // both numbers are the same again.
  Campaign().SetLevel(50);
  EXPECT_EQ(Campaign().LevelTracking(), "50_50");
}

TEST_F(CampaignTest, LoopLevelsFollowTheCycleWithoutRepeatingTheLastTwenty) {
  BootToLobby();
  const CampaignConfigData& config = ConfigService::Get<CampaignConfigData>();
  // The first level past the packaged ones, where the loop begins.
  Campaign().SetLevel(config.TotalLevel() + 1);
  std::vector<int> played;
  for (std::size_t i = 0; i < 120; ++i) {
    const int id = Campaign().GetCurrentLevelId();
    ASSERT_LE(id, config.TotalLevel());
    EXPECT_EQ(config.GetDifficultyForDisplay(id), config.loopLevelData[i % config.loopLevelData.size()]);
    // Looks back over the last 20 ids, or over as many as there are so far. On the first round the
    // range is empty.
    EXPECT_EQ(std::count(played.end() - std::min<int>(20, std::ssize(played)), played.end(), id), 0);
    played.push_back(id);
    Campaign().WinLevel();
  }
  // The saved history must hold just the last 20, oldest first, since it is what keeps the picks
  // from repeating.
  EXPECT_EQ(Campaign().DataPlayer().LevelPlayed(), std::deque(played.end() - 20, played.end()));
}

// The event is named for levels 100 to 500, but its readers count on it up to 600.
TEST_F(CampaignTest, TheMidCampaignStartIsReportedOnceUpToLevelSixHundred) {
  LevelRemoteConfigData remote{.maxLevel = 700};
  for (const int id : {600, 601}) {
    VarUrizlevelData level = SmallFarm();
    level.id = id;
    // Both levels are supplied remotely, so that the levels on either side of the limit can be
    // played on the small board.
    remote.levelRemoteConfigs.push_back(std::make_shared<VarUrizlevelData>(level));
  }
  SetRemoteConfig("level_remote_config", RemoteConfigHelper::SerializeToBase64(remote));
  // The level past the limit goes first: events pile up, so a report from level 600 would spoil
  // the count of zero.
  PlayLevel(601);
  EXPECT_EQ(Reported("level_100_500_start").size(), 0u);
  PlayLevel(600);
  Restart();
  EXPECT_EQ(Campaign().LevelTracking(), "600_600");
  EXPECT_EQ(Reported("level_100_500_start").size(), 1u);
}

TEST_F(CampaignTest, ThemesTakeTurns) {
  SetRemoteConfig("game_theme_remote_config", R"({"themeOrder": [2, 7, 1], "levelGap": 10})");
  BootToLobby();
  for (const auto& [level, atlas] :
       {std::pair{9, "Theme_Winter"}, {10, "Theme_Meadow"}, {29, "Theme_Beach"}, {30, "Theme_Winter"}}) {
    // The index is the level divided by the gap, taken round the list of three. Level 9 gives 0,
    // 10 gives 1, 29 gives 2, and 30 gives 3, which is the first theme again.
    Campaign().SetGameTheme(level);
    EXPECT_EQ(Campaign().CurrentTheme().background, ThemeRef::OfAtlas(atlas).background) << level;
  }
}

TEST_F(CampaignTest, TheRemoteUnlockTableReplacesThePackagedOne) {
  // Shuffle is the one row that can open. The others are closed by a level of zero, by the
  // coming-soon mark and by a negative level.
  SetRemoteConfig("unlock_feature_remote_config", R"({"featureInfos": [
      {"featureType": "booster_shuffle", "levelUnlock": 5}, {"featureType": "booster_undo", "levelUnlock": 0},
      {"featureType": "shop", "levelUnlock": 1, "isComingSoon": true},
      {"featureType": "battle_pass", "levelUnlock": -3}]})");
  BootToLobby();
  Campaign().SetLevel(4);
  EXPECT_FALSE(UnlockFeatureService::IsUnlockBooster(BoosterType::SHUFFLE));
  Campaign().SetLevel(5);
  EXPECT_TRUE(UnlockFeatureService::IsUnlockBooster(BoosterType::SHUFFLE));
  // Extra capacity is missing from the remote table and stays closed too: the two tables are not
  // merged.
  for (const auto closed :
       {FeatureType::booster_undo, FeatureType::shop, FeatureType::booster_extra_capacity, FeatureType::battle_pass})
    EXPECT_FALSE(UnlockFeatureService::IsUnlock(closed));
  EXPECT_EQ(UnlockFeatureService::GetLevelUnlock(FeatureType::battle_pass), -3) << "a closed row keeps the table";
  EXPECT_EQ(UnlockFeatureService::GetLevelUnlock(FeatureType::shop), 1);
  // Starts at -1 to show that the call writes the level even when it answers no.
  int level = -1;
  EXPECT_FALSE(UnlockFeatureService::IsUnlockBooster(BoosterType::NONE, level));
  EXPECT_EQ(level, 0);
}

TEST_F(CampaignTest, ARestartCostsAHeartOnlyOnceThePlayerHasActed) {
  PlayLevel(3);
  // With no move made, the restart goes through without a question and still counts as a new
  // attempt.
  Drive("tap game_play_screen/replay\n wait 3");
  EXPECT_FALSE(Shown("modal_confirm_restart"));
  EXPECT_EQ(Campaign().DataPlayer().Attempt(), 2);
  const int hearts = HeartsHeld();

  // A single move is enough to make the restart ask first and cost a heart.
  Move(0);
  Drive(
      "tap game_play_screen/replay\n until modal_confirm_restart\n wait 1\n tap modal_confirm_restart/confirm\n wait "
      "3");
  EXPECT_EQ(Campaign().DataPlayer().Attempt(), 3);
  EXPECT_EQ(HeartsHeld(), hearts - 1);
  // Both restarts end an attempt, so both are reported, whether or not they cost a heart.
  EXPECT_EQ(Reported("level_end").size(), 2u);
}

TEST_F(CampaignTest, ARestartOnTheLastHeartOffersHeartsEvenBeforeAMove) {
  PlayLevel(3);
  while (HeartsHeld() > 1) PlayerService::HeartService().UseHeart();
  Drive(
      "tap game_play_screen/replay\n until modal_buy_heart\n wait 1\n tap modal_buy_heart/close\n gone "
      "modal_buy_heart");
  // Closing the offer calls the restart off: the attempt and the last heart stay as they were.
  EXPECT_EQ(Campaign().DataPlayer().Attempt(), 1);
  EXPECT_EQ(HeartsHeld(), 1);
}

// As when the app is closed in the middle of a level.
TEST_F(CampaignTest, ClosingTheSceneMidLevelCostsAHeartOnlyAfterAMove) {
  PlayLevel(3);
  const int hearts = HeartsHeld();
  Await(NavigationHelper::GotoLobby());
  // Leaving before any move is free, but it is reported as an end all the same.
  EXPECT_EQ(HeartsHeld(), hearts);

  PlayLevel(3);
  Move(0);
  Await(NavigationHelper::GotoLobby());
  EXPECT_EQ(HeartsHeld(), hearts - 1);
  const std::vector<Value> ends = Reported("level_end");
  ASSERT_EQ(ends.size(), 2u);
  // The event carries the status as a number, hence the conversion. Both exits must have the same
  // one, with or without a move.
  for (const Value& end : ends) EXPECT_EQ(end["status"], std::to_underlying(EndGameStatus::OUT_GAME));
}

TEST_F(CampaignTest, AnElementIsIntroducedAtItsLevelOnly) {
  PlayLevel(3);
  Campaign().CheckShowNewBlockIntros(3);
  RunFor(1);
  EXPECT_FALSE(Shown("modal_new_element"));
  // Taken from the loaded table, so the test follows changes to its levels and titles. It needs at
  // least two rows.
  const UnlockNewElementCsv element = Campaign().NewElementConfig().unlockNewElements.at(1);
  Campaign().CheckShowNewBlockIntros(element.unlockLevel);
  Drive("wait 1\n expect modal_new_element/title " + element.title);
  Drive("tap modal_new_element/close\n gone modal_new_element");
}

TEST_F(CampaignTest, AnExtremeLevelOpensWithAWarningThatLeavesByItself) {
  VarUrizlevelData level = SmallFarm();
  level.difficulty = extreme;
  // Uses Play and not PlayLevel, which waits until the warning has gone and would leave nothing to
  // look at.
  Play(level);
  Drive("wait 1\n expect band/title EXTREME LEVEL\n gone activity_warningleveldifficulty 3");
}

// The live events are told of a win before the campaign moves on, so each pays for the difficulty of the level that
// was won, and reports that level. On a Thursday morning the sky race, balloon rise, the Halloween board and the win
// streak are all on.
TEST_F(CampaignTest, TheLiveEventsHearOfAWinOnTheLevelThatWasWon) {
  // Must be set before the first level boots the game, as the events decide by this time whether
  // they are on.
  options.now = DateTime(2026, 1, 8, 10);
  PlayLevel(39);
  ASSERT_TRUE(PlayerService::SkyRaceService().StartOrAdvanceStage());
  PlayerService::BalloonRiseService().EnterEvent();
  HalloweenService& halloween = PlayerService::HalloweenService();
  halloween.EnterEvent();
  // Dusters are counted from here, so any that were held before do not blur the sums.
  const int startDusters = halloween.DusterCount();
  const auto earned = [&] {
    return std::tuple(PlayerDataContext::SkyRaceData().PlayerData().PlayerProgress,
                      PlayerService::BalloonRiseService().CurrentValue(), halloween.DusterCount() - startDusters);
  };

  Campaign().WinLevel();
  // Had the events heard of the win after the move to level 40, they would have paid 3, 3 and 12
  // here.
  EXPECT_EQ(earned(), std::tuple(1, 1, 0)) << "level 39 is a normal one";
  PlayLevel(40);
  Campaign().WinLevel();
  // The extreme level adds three steps to each climb, 1 + 3 = 4, and brings the first 12 dusters.
  EXPECT_EQ(earned(), std::tuple(4, 4, 12)) << "level 40 is an extreme one";

  const std::vector<Value> points = Reported("winstreak_point_gained");
  ASSERT_EQ(points.size(), 2u);
  // The same rule seen in the reports: each names the level that was won, not the one after it.
  EXPECT_EQ(points[0]["level_id"].AsText(), "39");
  EXPECT_EQ(points[1]["level_id"].AsText(), "40");
}

}  // namespace
}  // namespace zv
