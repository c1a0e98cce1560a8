/*
 * Drives the cheat panel as a tester would: open it from the lobby, pick a tab, fill fields, press
 * buttons, then check the game's services, logs and events. OpenPanel prepares the profile and the
 * cheat flag, and the Find, Fill, Tap and Grant helpers work on the modal, so they need it open.
 * Many tests feed in nonsense or extreme numbers, which must be refused with a log or held at a
 * limit. Several then go on to play a level, to show that the game still works afterwards.
 */
#include "campaign/hearts/heart_service.h"
#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/campaign_service.h"
#include "campaign/resources/resource_service.h"
#include "cheats/level_check/cheat_level_check.h"
#include "commerce/ads/interstitial_waterfall_simulator.h"
#include "core/log/log_helper.h"
#include "core/time/time_service.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "lobby/menu/screen_main_menu.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_service.h"
#include "seasonal/season_pass/battle_pass_service.h"
#include "seasonal/win_streak/win_streak_service.h"
#include "support/engine_test.h"
#include "support/lobby_test.h"
#include "ui/debug/debug_console.h"

namespace zv {
namespace {

class CheatPanelTest : public LobbyTest {
 protected:
  // The profile is seeded before entering the lobby, and popups are dismissed so that they do not
  // cover the button. ChangeCheatStatus is a toggle: calling it a second time hides the cheats
  // again.
  void OpenPanel(const std::string& tab, int level = 11) {
    SeedOpenedProfile();
    EnterHome(level);
    DismissPopups();
    PlayerService::ChangeCheatStatus();
    LogHelper::ShowLog = true;
    Drive("tap open_cheats\n wait 1");
    Tap("tabs/" + tab);
  }

  // Splits the name at its first slash and searches in two steps, so resource/type is the type
  // below the resource node. The group keeps equal names in different sections apart, such as
  // resource/quantity and booster/quantity. The panel must be open.
  template <class T>
  T& Find(const std::string& name) {
    Node* node = UIService::GetModal(ModalType::modal_cheat)->GetNode().Find(name.substr(0, name.find('/')));
    return *node->Find(name.substr(name.find('/') + 1))->Get<T>();
  }
  // Sets the value straight on the field, without typing; it takes effect when the section's
  // button is pressed.
  void Fill(const std::string& field, std::string text) { Find<TextField>(field).SetValue(std::move(text)); }
  void Tap(const std::string& name) { Drive(fmt::format("tap modal_cheat/{}\n wait 1", name)); }

  // Looks the type up by its label and hands its position to the dropdown. The label must be in
  // the list, as a miss would give the position after the last option.
  void Grant(const std::string& type, std::string id, std::string quantity) {
    auto& choice = Find<Dropdown>("resource/type");
    choice.SetValue(static_cast<int>(std::ranges::find(choice.Options(), type) - choice.Options().begin()));
    Fill("resource/id", std::move(id));
    Fill("resource/quantity", std::move(quantity));
    Tap("resource/add");
  }

  // Rows are matched as parts of the plain text, where a label and its value stand without a
  // space, as in current level11. A trailing line break in a row makes sure that the value ends
  // there.
  void ExpectReport(const std::string& tool, std::initializer_list<const char*> rows) {
    const std::string report = Find<Text>(tool + "/report").PlainText();
    for (const char* row : rows) EXPECT_TRUE(report.contains(row)) << row << " is not in\n" << report;
  }

  static CampaignService& Campaign() { return PlayerService::CampaignService(); }
  static int CoinsHeld() { return ResourceService::GetRemainValue(ResourceType::money, 0); }
};

TEST_F(CheatPanelTest, ReopensOnItsLastPageAndGoesWithTheFlag) {
  OpenPanel("time");
  Tap("close");
  // No tab is tapped this time, so the page shown is the one the panel remembered.
  Drive("tap open_cheats\n wait 1");
  EXPECT_TRUE(Shown("page_time"));
  EXPECT_FALSE(Shown("page_level"));
  Tap("close");
  PlayerService::ChangeCheatStatus();
  EXPECT_FALSE(Shown("open_cheats"));
}

TEST_F(CheatPanelTest, TheLogPopupStaysOutOfTheWayOfThePanel) {
  SeedOpenedProfile();
  EnterHome(11);
  DismissPopups();
  PlayerService::ChangeCheatStatus();
  LogHelper::ShowLog = true;
  // OpenPanel is not used here because the popup has to be visible before the panel opens. The
  // panel hides it and must bring it back on closing.
  DebugConsole::Instance()->SetPopupVisible(true);
  ASSERT_TRUE(Shown("debug_popup"));
  // On a narrow screen the panel reaches under the popup's edge.
  Drive("tap open_cheats\n wait 1");
  EXPECT_FALSE(Shown("debug_popup"));
  Tap("close");
  EXPECT_TRUE(Shown("debug_popup"));
}

TEST_F(CheatPanelTest, MovingTimeRefillsHeartsAndOpensAndClosesEvents) {
  OpenPanel("time", 33);
  // Spends a heart first; otherwise the full count after the time jump would prove nothing.
  PlayerService::HeartService().UseHeart();
  ASSERT_FALSE(PlayerService::HeartService().IsFull());
  ASSERT_FALSE(PlayerService::BalloonRiseService().IsOpenEvent());

  Fill("clock/amount", "24");
  Tap("clock/hours");
  // Gives the services time to notice the moved clock before they are asked.
  RunFor(2);
  EXPECT_TRUE(PlayerService::HeartService().IsFull());
  EXPECT_TRUE(PlayerService::BalloonRiseService().IsOpenEvent());

  Fill("date_time/date", "10/01/26");
  Fill("date_time/hour", "9:00");
  Tap("date_time/set");
  RunFor(2);
  EXPECT_FALSE(PlayerService::BalloonRiseService().IsOpenEvent());
}

TEST_F(CheatPanelTest, TheClockSurvivesNonsense) {
  OpenPanel("time", 45);
  LogCapture log;
  Fill("clock/amount", "soon");
  // Neither press may move the clock. One logs the date error, so the count is 1 and not 2.
  Tap("clock/days");
  Tap("date_time/set");
  EXPECT_EQ(TimeService::CheatTime, 0);
  EXPECT_EQ(log.Count("[CheatDateTime] Ngày không hợp lệ"), 1);

  // That many days is about 5.9 million years, so the clock has to stop at its maximum. Running on
  // for three seconds shows that it does not step past the end either.
  Fill("clock/amount", "2147483647");
  Tap("clock/days");
  RunFor(3);
  EXPECT_EQ(TimeService::CurrentTime(), DateTime::MaxValue());

  Tap("close");
  // Rebuilds the main menu with the clock at its end, as its timers have to cope with that date
  // too.
  Await(UIService::CloseScreenAsync(false));
  Await(UIService::OpenScreenAsync<ScreenType::screen_main_menu>(false));
  DismissPopups();
  EXPECT_TRUE(Shown("sheet_adventure/play"));
}

TEST_F(CheatPanelTest, GrantsShowTheirRewardAndRefusalsTheirReason) {
  OpenPanel("grant");
  LogCapture log;
  const int coins = CoinsHeld();
  Grant("money", "0", "lots");
  EXPECT_EQ(log.Count("Value wrong format int"), 1);
  // None of these tokens can be granted in this state, so each one logs a failure and no reward
  // popup opens.
  for (const char* token : {"boat_race_token", "sky_race_token", "balloon_rise_token", "halloween_duster"})
    Grant(token, "0", "3");
  EXPECT_EQ(log.Count(" failed: "), 4);
  EXPECT_FALSE(Shown("modal_show_rewards"));

  Grant("money", "0", "250");
  Drive("tap modal_show_rewards/claim\n wait 1");
  EXPECT_EQ(CoinsHeld(), coins + 250);

  const int undos = ResourceService::GetRemainValue(ResourceType::booster, 0);
  // Position 1 in this list is the booster with id 0, so positions and ids are not
  // interchangeable.
  Find<Dropdown>("booster/type").SetValue(1);
  Fill("booster/quantity", "4");
  Tap("booster/add");
  EXPECT_EQ(ResourceService::GetRemainValue(ResourceType::booster, 0), undos + 4);

  Fill("streak/points", "-2");
  Find<Button>("streak/add").Click();
  EXPECT_EQ(log.Count("Cheat point must be greater than 0"), 1);
}

TEST_F(CheatPanelTest, EventGrantsReachTheirEventsAndNeverWrapAround) {
  constexpr int kMost = std::numeric_limits<int>::max();
  OpenPanel("grant", 38);
  // The event must be entered before dusters are granted; the test above shows that grant being
  // refused.
  PlayerService::HalloweenService().EnterEvent();
  Fill("season_pass/tokens", std::to_string(kMost));
  Fill("streak/points", std::to_string(kMost));
  // Two rounds are needed to pass the limit: 2147483547 twice is 4294967094, which no int can
  // hold. The other two fields keep the maximum from before the loop, so their second click goes
  // over as well.
  for (int i = 0; i < 2; ++i) {
    Grant("halloween_duster", "0", std::to_string(kMost - 100));
    Drive("tap modal_show_rewards/claim\n gone modal_show_rewards");
    Find<Button>("season_pass/add").Click();
    Find<Button>("streak/add").Click();
  }
  EXPECT_EQ(PlayerService::HalloweenService().DusterCount(), kMost);
  EXPECT_TRUE(PlayerService::BattlePassService().IsMaxBonusBank());
  EXPECT_EQ(PlayerService::BattlePassService().Token(), kMost);
  EXPECT_EQ(PlayerService::WinStreakService().GetTotalPoint(), kMost);
}

TEST_F(CheatPanelTest, SchedulesATestNotificationAndStoresAVersion) {
  OpenPanel("grant");
  Find<Button>("streak/notify").Click();
  Tap("tabs/config");
  EXPECT_EQ(EventParams("notifications", "schedule").size(), 1);

  Fill("app_version/version", "0.9");
  Tap("app_version/set");
  // Reloading after the change makes the check read what was stored, not just what was set in
  // memory.
  Find<Button>("reload_data/reload").Click();
  EXPECT_EQ(PlayerDataContext::CampaignData().PlayerData().Version, "0.9");
}

TEST_F(CheatPanelTest, NoGrantOfNonsenseBreaksTheGame) {
  OpenPanel("grant", 45);
  for (const std::string& type : Find<Dropdown>("resource/type").Options()) {
    for (const char* number : {"-7", "2147483647"}) {
      // The number serves as id and as quantity, so unknown ids are tried along with bad amounts.
      // Some grants are refused, which is why the reward popup is closed only when it is there.
      Grant(type, number, number);
      if (Shown("modal_show_rewards")) Drive("tap modal_show_rewards/claim\n gone modal_show_rewards");
    }
  }
  auto& boosters = Find<Dropdown>("booster/type");
  for (int type = 0; type < std::ssize(boosters.Options()); ++type) {
    boosters.SetValue(type);
    for (const char* number : {"-7", "2147483647", "many"}) {
      Fill("booster/quantity", number);
      Tap("booster/add");
    }
  }
  for (const char* number : {"-7", "2147483647", "many"}) {
    Fill("season_pass/tokens", number);
    Find<Button>("season_pass/add").Click();
    Fill("streak/points", number);
    Find<Button>("streak/add").Click();
  }
  // A count above zero shows that the huge grant did not wrap to a negative number and that -7 was
  // not taken off.
  for (const BoosterType type : EnumValues<BoosterType>())
    EXPECT_GT(ResourceService::GetRemainValue(ResourceType::booster, static_cast<int>(type)), 0) << NameOf(type);
  EXPECT_EQ(PlayerService::WinStreakService().GetTotalPoint(), std::numeric_limits<int>::max());
  Tap("close");
  EXPECT_FALSE(Shown("modal_cheat"));
  DismissPopups();
  Drive("tap sheet_adventure/play\n until level_tile\n wait 4");
  DismissPopups();
  EXPECT_TRUE(Campaign().IsPlaying());
}

TEST_F(CheatPanelTest, SetsALevelAndLosesItThroughTheRealFlow) {
  OpenPanel("level");
  Tap("gameplay/win");
  EXPECT_EQ(Campaign().CurrentLevelIndex(), 11) << "there is no level to win in the lobby";
  // Text that is no number and values below 1 both end at level 1. 9000 is kept as the index,
  // while the level id stays within the existing levels. 19 comes last because it is the level
  // played below.
  for (const auto& [typed, level] : {std::pair{"abc", 1}, {"9000", 9000}, {"-4", 1}, {"19", 19}}) {
    Fill("campaign/number", typed);
    Tap("campaign/set");
    EXPECT_EQ(Campaign().CurrentLevelIndex(), level);
    EXPECT_LE(Campaign().GetCurrentLevelId(), Campaign().MaxLevel());
  }
  Tap("close");
  DismissPopups();
  Drive("tap sheet_adventure/play\n until level_tile\n wait 4");
  DismissPopups();
  Drive("tap force_lose\n until activity_time_up");
  EXPECT_EQ(Campaign().CurrentState(), GameState::Lose);
  // Buys the revive, so the forced loss must leave a level that can be continued like an ordinary
  // one.
  Drive("wait 3\n tap activity_time_up/buy\n gone activity_time_up\n wait 3");
  EXPECT_TRUE(Campaign().IsPlaying());
}

// Starts without OpenPanel, since the level has to be running when the panel opens. Three wins
// follow, by solving, by the panel and by the force_win button, which take the index from 1 to 4.
// Only the solved one is reported.
TEST_F(CheatPanelTest, ThePanelWinsTheLevelBeingPlayed) {
  Drive("until level_tile\n wait 3\n solve\n until modal_win\n wait 1\n tap modal_win/next\n gone modal_win\n wait 3");
  EXPECT_FALSE(Shown("force_win"));
  const size_t levelEnds = EventParams("analytics", "level_end").size();
  EXPECT_EQ(levelEnds, 1);
  PlayerService::ChangeCheatStatus();
  Drive("tap open_cheats\n wait 1\n tap modal_cheat/win\n until modal_win");
  for (const char* gone : {"modal_cheat", "activity_tutorial_hand", "black_cover_noblock"})
    EXPECT_FALSE(Shown(gone)) << gone;
  Drive("wait 1\n tap modal_win/next\n gone modal_win\n wait 3\n tap force_win\n until modal_win");
  EXPECT_EQ(Campaign().CurrentLevelIndex(), 4);
  Drive("wait 3");
  EXPECT_EQ(EventParams("analytics", "level_end").size(), levelEnds) << "developer mode reports nothing";
}

TEST(CheatLevelCheckTest, FillsInAndOrdersTheRange) {
  using Range = CheatLevelCheck::Range;
  // An end below the start is raised to it, so 20 and 10 give 20 to 20. A start below 1 becomes 1,
  // so -1 and 3 give 1 to 3.
  EXPECT_EQ(CheatLevelCheck::RangeOf(600, 0), (Range{600, 600}));
  EXPECT_EQ(CheatLevelCheck::RangeOf(20, 10), (Range{20, 20}));
  EXPECT_EQ(CheatLevelCheck::RangeOf(-1, 3), (Range{1, 3}));
}

TEST_F(CheatPanelTest, TheLevelCheckPassesEveryLevel) {
  OpenPanel("level");
  Drive("tap level_check/check\n until modal_level_check");
  // The close button is missing while the check runs, so its appearance below marks the end of the
  // check.
  EXPECT_FALSE(Shown("modal_level_check/close"));
  Drive(R"(until modal_level_check/close
           expect modal_level_check/summary Check level 1..500: 500/500 OK
           tap modal_level_check/close
           gone modal_level_check)");
}

TEST_F(CheatPanelTest, ThePagesShowTheAttributionAdSettingsAndSegments) {
  SetRemoteConfig("ads_remote_config", R"({"configs": [{"segment": "whales"}]})");
  SetRemoteConfig("segment_ads_remote_config", R"({"segments": [{"id": "day_one", "durationHours": 24}]})");
  OpenPanel("player");
  Fill("attribution/campaign", " spring ");
  Tap("attribution/set");
  // Only the campaign was filled in, so the empty media source must not be saved. The spaces
  // around the campaign name are trimmed in the report.
  EXPECT_FALSE(Prefs().HasKey("media_source"));
  ExpectReport("campaign_info", {"af_statusNon-organic\n", "campaignspring\n", "current level11\n",
                                 "local (0/1 remote matched, no fallback)", "entry #0no, iap counted 0"});
  Fill("attribution/campaign", "");
  Tap("attribution/set");
  EXPECT_FALSE(Prefs().HasKey("af_status"));

  // The cheat time is in seconds: 25 * 3600 = 90000 puts the player an hour past the segment's 24.
  // It is set before the tab is opened, so the page is filled with the moved time.
  TimeService::CheatTime = 25 * 3600;
  Tap("tabs/segment");
  ExpectReport("segment_info", {"remote overrideday_one\n", "rewarded ads0/10 []", "24h closed"});
}

TEST_F(CheatPanelTest, ForcesAnInterstitialUnlessNoUnitFills) {
  options.game.platform.unattended = false;
  OpenPanel("ads");
  // With all three tiers switched off no new ad can load. The first show still works from the ad
  // already held, and the second ends in the toast.
  for (const char* tier : {"high", "med", "default"}) Tap(fmt::format("no_fill_{}", tier));
  EXPECT_EQ(InterstitialWaterfallSimulator::NoFillAdUnitIds->size(), 3);
  // The one that was loaded before the switches still shows.
  Drive(R"(tap interstitials/show
           until interstitial_ad 1
           gone interstitial_ad
           wait 1
           tap interstitials/show
           until toast/message 60
           expect toast/message Inter not loaded - check [AdWF] log)");
  Tap("interstitials/clear");
  Drive("tap interstitials/show\n until interstitial_ad 60");
}

TEST_F(CheatPanelTest, OnlyTheDirectButtonsSendEvents) {
  OpenPanel("send");
  LogCapture log;
  Drive("offline on");
  // Without a connection, fetch still reports OK with null lists, while submit reports a failure.
  for (const char* button : {"fetch", "submit"}) Tap(button);
  EXPECT_EQ(log.Count(R"(leaderboard OK: {"global":null,"country":null})"), 1);
  EXPECT_EQ(log.Count("[CheatLeaderboard] submit failed: "), 1);
  Drive("offline off");

  Fill("analytics_event/name", "direct");
  Fill("attribution_event/name", "attributed");
  Fill("attribution_event/tracked_name", "muted");
  // The plain track button sends nothing to analytics, hence the count of 0 for its name. The log
  // also holds the offline lines, so the patterns below match text that appears only when online.
  for (const char* button : {"analytics_event/send", "attribution_event/send", "track", "fetch", "submit"}) Tap(button);
  EXPECT_EQ(EventParams("analytics", "direct").size(), 1);
  EXPECT_EQ(EventParams("attribution", "attributed").size(), 1);
  EXPECT_EQ(EventParams("analytics", "muted").size(), 0);
  EXPECT_EQ(log.Count(R"(leaderboard OK: {"global":{"Entries":[{)"), 1);
  EXPECT_EQ(log.Count("[CheatLeaderboard] submit OK: level=11"), 1);
}

}  // namespace
}  // namespace zv
