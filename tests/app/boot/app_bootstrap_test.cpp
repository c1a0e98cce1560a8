/*
 * Boots the game from seeded saves and checks whether it lands in the level or the menu, and what
 * the boot sets up on the way, such as configuration, frame rate and clock sync. Saves, log
 * listeners and failures must be in place before FinishBoot, because they take effect while the
 * boot runs. A boot counts as finished once the loading screen is gone. The last test starts from
 * the lobby instead and compares node counts over repeated trips into a level.
 */
#include "campaign/hearts/player_heart_collection.h"
#include "campaign/level/player_campaign_collection.h"
#include "commerce/ads/player_ads_collection.h"
#include "core/log/log_helper.h"
#include "core/network/internet_checker.h"
#include "core/pool/pool_service.h"
#include "engine/assets/asset_store.h"
#include "engine/navigation/containers.h"
#include "engine/scene/engine.h"
#include "engine/window/device.h"
#include "support/engine_test.h"
#include "support/lobby_test.h"
#include "ui/debug/debug_console.h"
#include "ui/overlay/loading_screen.h"
#include "ui/scene/navigation_helper.h"
#include "ui/scene/scene_loader.h"
#include "ui/service/view_types.h"

namespace zv {
namespace {

class AppBootstrapTest : public GameTest {
 protected:
  void SeedPlayer(int level, int hearts) {
    PlayerCampaignCollection campaign;
    campaign.CurrentLevel = level;
    Seed(campaign);
    PlayerHeartCollection heart;
    heart.CurrentHeart = hearts;
    // Taken from options.now, the clock setting of the test, so that it lies ahead of the boot
    // whatever that clock says.
    heart.HeartUpdateTime = options.now.AddMinutes(149);
    Seed(heart);
  }
  void FinishBoot(float limitSeconds = 3) {
    // Called for its effect alone. It comes first because the wait below reads the loading screen
    // of the running game.
    GetDriver();
    RunUntil([] { return !LoadingScreen::Instance().IsShowing(); }, limitSeconds);
  }

  static bool IsInLevel() { return SceneLoader::IsLoaded(NavigationHelper::kGamePlayScene); }
  static bool IsInMenu() {
    return ViewContainer::Named<ScreenContainer>(ContainerKey::kScreens).FindView("screen_main_menu");
  }
};

TEST_F(AppBootstrapTest, LevelOneStartsStraightInTheLevelWithoutWaitingOutATimeOut) {
  SeedPlayer(1, 5);
  // The default limit of three seconds is part of the test: a boot that sat out a longer time-out
  // would fail here.
  FinishBoot();
  EXPECT_TRUE(IsInLevel());
  EXPECT_FALSE(IsInMenu());
  EXPECT_EQ(EventParams("social", "activate_app").size(), 1u);
}

TEST_F(AppBootstrapTest, LevelTwoStartsInTheMenu) {
  SeedPlayer(2, 5);
  FinishBoot();
  EXPECT_TRUE(IsInMenu());
  EXPECT_FALSE(IsInLevel());
}

// The analytics read these figures from the campaign, which the app hands over as it registers the campaign.
TEST_F(AppBootstrapTest, TheUserPropertiesCarryTheCampaignsFigures) {
  SeedPlayer(7, 5);
  FinishBoot();
  const std::vector<Value> levels = EventParams("user_property", "max_level");
  // The loop below passes on an empty list, so this check must come first. The loop then looks at
  // every report, so a single early one with a default level would fail the test.
  ASSERT_FALSE(levels.empty());
  for (const Value& level : levels) EXPECT_EQ(level["value"], Value("7"));
  EXPECT_FALSE(EventParams("user_property", "coin_balance").empty());
  EXPECT_FALSE(EventParams("user_property", "booster_balance_0").empty());
}

TEST_F(AppBootstrapTest, LevelOneWithoutAHeartStartsInTheMenu) {
  // Level 1 with hearts opens the level directly, so it is the zero hearts that send this player
  // to the menu.
  SeedPlayer(1, 0);
  FinishBoot();
  EXPECT_TRUE(IsInMenu());
  EXPECT_FALSE(IsInLevel());
}

TEST_F(AppBootstrapTest, ItRunsAwakeAtSixtyFramesAndSyncsTheClockOnEachReturn) {
  constexpr const char* kSynced = "Current time Server";
  const LogCapture log;
  // Must be on before the boot, because the first sync happens during it and is counted by its log
  // line.
  LogHelper::ShowLog = true;
  SeedPlayer(2, 5);
  FinishBoot();
  const Device& device = Device::Get();
  EXPECT_FALSE(device.vsync);
  EXPECT_EQ(device.targetFrameRate, 60);
  EXPECT_TRUE(device.keepAwake);

  const int syncs = log.Count(kSynced);
  EXPECT_EQ(syncs, 1);
  // Going into the pause must not sync; only the return does, which takes the count from 1 to 2.
  // The second of running after each switch gives a sync the time to show up.
  Engine::Get().SetPaused(true);
  RunFor(1);
  EXPECT_EQ(log.Count(kSynced), syncs);
  Engine::Get().SetPaused(false);
  RunFor(1);
  EXPECT_EQ(log.Count(kSynced), syncs + 1);
  // The switch is static and would otherwise stay on for later tests in the same process.
  LogHelper::ShowLog = false;
}

TEST_F(AppBootstrapTest, AFirstLevelThatFailsToLoadOpensTheMenu) {
  SeedPlayer(1, 5);
  AssetStore::SetFailing(NavigationHelper::kGamePlayScene, true);
  FinishBoot();
  // The loading screen is already gone here, so a failed level does not block the boot, and the
  // menu has one more second to open.
  RunUntil(&IsInMenu, 1);
}

TEST_F(AppBootstrapTest, TheConfigurationLoadsInItsTwoBatchesInTheirOrder) {
  struct Registrations : Tracked {
    std::vector<std::string> names;
  } registrations;
  constexpr std::string_view kRegistered = "[ConfigService] Registered: ";
  Log::OnLine().Connect(&registrations, [&](const LogLine& line) {
    if (const auto at = line.text.find(kRegistered); at != std::string::npos) {
      const std::string name = line.text.substr(at + kRegistered.size());
      // Keeps the name up to the template bracket, so "MoneyConfig<" and what follows gives
      // MoneyConfig. Without a bracket find returns npos and substr keeps the whole name.
      registrations.names.push_back(name.substr(0, name.find('<')));
    }
  });
  LogHelper::ShowLog = true;
  SeedPlayer(2, 5);
  FinishBoot();
  LogHelper::ShowLog = false;
  // The comparison is exact, so a missing, extra or swapped entry fails. AdsConfigData belongs
  // here twice, in first and fifth place, and must not be merged into one.
  const std::vector<std::string> expected = {"AdsConfigData",
                                             "ThirdPartyConfig",
                                             "SoundConfigData",
                                             "MoneyConfig",
                                             "AdsConfigData",
                                             "UnlockFeatureConfigData",
                                             "ShopConfigData",
                                             "ShopUnlockFeatureConfigData",
                                             "HeartConfigData",
                                             "BoosterConfigData",
                                             "CampaignConfigData",
                                             "WinRewardMultiplierConfigData",
                                             "TutorialConfigData",
                                             "NewElementConfigData",
                                             "ZizoVazaConfig",
                                             "HapticSO",
                                             "WinStreakConfigData",
                                             "BattlePassConfigData",
                                             "MobileNotificationConfigData",
                                             "GameThemeConfig",
                                             "RateUsConfigData",
                                             "FanpageConfigData",
                                             "AvatarUnlockConfig",
                                             "BannedWordConfigData",
                                             "BoatRaceConfigData",
                                             "RaceBotNameConfigData",
                                             "SkyRaceConfigData",
                                             "BalloonRiseConfigData",
                                             "ChainOfferConfigData",
                                             "HalloweenConfigData",
                                             "HalloweenItemCatalog",
                                             "CountryCodeConfig",
                                             "AdventureConfigData",
                                             "AdventureBackgroundConfig"};
  EXPECT_EQ(registrations.names, expected);
}

TEST_F(AppBootstrapTest, AFailedStepIsReportedAndLeavesTheLoadingScreenUp) {
  AssetStore::SetFailing("Config.ThirdPartyConfig", true);
  // Unlike a failed level scene, a failed configuration stops the boot. The two further seconds
  // show that the loading screen does not lift late either.
  EXPECT_THROW(FinishBoot(), DriveError);
  RunFor(2);
  EXPECT_TRUE(LoadingScreen::Instance().IsShowing());
}

TEST_F(AppBootstrapTest, AnOwnerOfRemoveAdsCountsAsOnlineWithoutACheck) {
  PlayerAdsCollection ads;
  ads.RemoveAdDuration = -1;
  Seed(ads);
  // Both the time and the connectivity check fail from the start, so only the ownership can make
  // the player count as online.
  Drive("fail time on\n fail connectivity on");
  FinishBoot();
  EXPECT_TRUE(InternetChecker::HaveInternet);
}

TEST_F(AppBootstrapTest, TheDebugConsoleShowsTheLogOnceItsPopupIsOn) {
  // The line has letters outside ASCII, so finding it in the tree also shows that the console
  // keeps them intact.
  constexpr const char* kLine = "[Ping] Không nhận được phản hồi từ IP.";
  LogHelper::ShowLog = true;
  SeedPlayer(2, 5);
  FinishBoot();
  EXPECT_EQ(Shown("debug_popup"), nullptr);

  DebugConsole::Instance()->SetPopupVisible(true);
  Drive("tap debug_popup");
  LogHelper::LogWarning(kLine);
  EXPECT_TRUE(Drive("wait 0.1\n tree").contains(kLine));
  // The first look finds the warning, so its absence after this tap comes from the warn button
  // filtering it out.
  EXPECT_FALSE(Drive("tap debug_window/content/toolbar/warn\n wait 0.1\n tree").contains(kLine));
  Drive("tap debug_window/content/toolbar/close\n until debug_popup 1");
}

using LobbyTripTest = LobbyTest;

TEST_F(LobbyTripTest, TenTripsIntoALevelAndBackLeaveNothingBehind) {
  SeedOpenedProfile();
  EnterHome(14);
  DismissPopups();
  // Makes one trip and returns the number of live nodes once the lobby is back. The pool must hold
  // nodes while the level is open, or finding it empty at the end would prove nothing.
  const auto roundTrip = [this] {
    Drive("tap sheet_adventure/play\n until level_tile\n wait 3\n tap game_play_screen/settings\n wait 1");
    EXPECT_GT(PoolService::Instance()->GetNode().ChildCount(), 0);
    Drive("tap modal_setting_gameplay/home\n until sheet_adventure/play");
    DismissPopups();
    return Node::LiveCount();
  };
  // The first trip sets the baseline, so nodes that are built once and then kept do not count as
  // left behind. Nine more trips follow, each of which may end with fewer nodes but not with more.
  const int nodes = roundTrip();
  for (int trip = 1; trip < 10; ++trip) EXPECT_LE(roundTrip(), nodes);
  EXPECT_EQ(Engine::Get().Root().Find(NavigationHelper::kGamePlayScene), nullptr);
  EXPECT_EQ(PoolService::Instance()->GetNode().ChildCount(), 0);
}

}  // namespace
}  // namespace zv
