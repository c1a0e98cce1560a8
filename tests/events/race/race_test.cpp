// With ZIZOVAZA_GALLERY=/tmp/race.png the gallery also writes a screenshot of every view, next to that name.

#include <cstdlib>

#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/campaign_messages.h"
#include "campaign/money/money_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "events/boat_race/boat_race_data_repository.h"
#include "events/boat_race/boat_race_lobby_button.h"
#include "events/boat_race/boat_race_service.h"
#include "events/boat_race/modal_boat_race_banner.h"
#include "events/boat_race/modal_main_boat_race.h"
#include "events/race/views/modal_race_finding.h"
#include "events/sky_race/modal_sky_race_banner.h"
#include "events/sky_race/modal_sky_race_main.h"
#include "events/sky_race/sky_race_data_repository.h"
#include "events/sky_race/sky_race_lobby_button.h"
#include "events/sky_race/sky_race_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "support/engine_test.h"
#include "support/record_fixture.h"
#include "ui/intro/modal_event_intro_tutorial.h"
#include "ui/shared_ui_test.h"

namespace zv {
namespace {

/// Sunday at 10:00, with both races on and the player below their levels. The sky race ends on Monday at 04:00.
class RaceTest : public SharedUiTest {
 protected:
  // Only sets the date. The game itself starts in Start, so a test can first set the remote config
  // or the screen size.
  void SetUp() override { options.now = DateTime(2026, 1, 4, 10); }
  void Start() { SharedUiTest::SetUp(); }
  void StartAtLevel(int level) {
    Start();
    PlayerDataContext::CampaignData().SetLevel(level);
  }

  /// Two stages of three steps that pay 100, 50 and 20 coins, against bots that gain a step every ten seconds.
  void Configure(const char* key, int bots) {
    // Goes into the text below as an argument, so its braces need no doubling, unlike those in the
    // format string.
    const std::string stage = R"({"levelRequire": 3,
        "rewardFirst": [{"resourceValue": 100}], "rewardSecond": [{"resourceValue": 50}],
        "rewardThird": [{"resourceValue": 20}]})";
    // Equal minimum and maximum times make the bots' pace certain. The stage text is used twice,
    // so both stages have the same goal and rewards.
    SetRemoteConfig(
        key, fmt::format(R"({{"commonConfigData": {{"levelUnlock": 3, "botPerStage": {0}, "leadLevelThreshold": 9}},
        "stageConfigs": [{1}, {1}],
        "botConfigs": [{{"botType": 2, "speedConfigs": [{{"winRate": 1, "minTime": 10, "maxTime": 10}}]}}]}})",
                         bots, stage));
  }

  template <class T>
  T& AddButton(std::string name, float x = 0) {
    // Under the modals, as on the home sheet.
    Node& screens = ViewContainer::Named<ScreenContainer>(ContainerKey::kScreens).GetNode();
    T& button = screens.AddChild(std::move(name)).At(x, 300).Add<T>();
    // Brings the button in line with the event's present state at once, without waiting for a
    // frame.
    button.Refresh();
    return button;
  }
  // Waits for the rewards and closes only the modals of the preview container, so the race screen
  // underneath stays open.
  void CloseRewards() {
    Drive("until modal_show_rewards\nwait 2");
    UIService::CloseAllModals(ContainerKey::kModalPreview);
    Settle();
  }

  static BoatRaceService& Boat() { return PlayerService::BoatRaceService(); }
  static SkyRaceService& Sky() { return PlayerService::SkyRaceService(); }
  // The live record in editable form: tests read it after each step, and some write to it to set
  // up a finish.
  static IRaceCollection& BoatRecord() { return RecordFixture::Edit(PlayerDataContext::BoatRaceData()); }
  static int Coins() { return MoneyService::GetMoney(MoneyType{}); }
};

TEST_F(RaceTest, AWeekendWindowUnlocksCountsDownAndClosesItsScreen) {
  Start();
  auto& button = AddButton<SkyRaceLobbyButton>("race_button");
  // Configure was not called, so the level of 36 comes from the local config.
  EXPECT_EQ(TextOf("race_button/locked"), "Lv.36");
  Tap("race_button");
  EXPECT_EQ(TextOf("activity_toast"), "Unlock at level 36");

  const IRaceCollection& record = PlayerDataContext::SkyRaceData().PlayerData();
  EXPECT_EQ(record.EventIndex, 0) << "no season opens below the level";
  PlayerDataContext::CampaignData().SetLevel(36);
  // Reaching the level opens the season at once, before the button is refreshed.
  EXPECT_EQ(record.EventIndex, 1);
  EXPECT_EQ(record.TimeStartEvent, DateTime(2026, 1, 3, 20)) << "the season is the window's";
  // From Sunday 10:00 to the end on Monday at 04:00 is 18 hours. The season began on Saturday at
  // 20:00, so a late unlock shortens the time left.
  EXPECT_NEAR(Sky().GetTimeRemaining().TotalHours(), 18, 0.01);
  button.Refresh();
  EXPECT_EQ(TextOf("race_button/caption"), "Start");
  Drive("tap race_button\nuntil modal_sky_race_banner\nwait 1\ntap action\nuntil modal_race_finding\nwait 2.5");
  EXPECT_EQ(TextOf("modal_race_finding/count"), "5/5");
  Drive("until modal_sky_race_main\nwait 1\ntap info\nwait 1");
  // The info modal lies on top of the race screen, so the end of the season has two modals to
  // close.
  EXPECT_EQ(ModalCount(), 2);

  // 64800 seconds are the 18 hours that were left.
  Drive("clock +64800\nwait 3");
  EXPECT_EQ(ModalCount(), 0);
  EXPECT_FALSE(Shown("race_button"));
  // The end is reported once, although the player never finished the race.
  EXPECT_EQ(EventParams("analytics", "skyrace_event_end").size(), 1u);
}

TEST_F(RaceTest, ASkyRaceButtonThatLocksAgainShowsNoneOfItsLooks) {
  StartAtLevel(36);
  auto& button = AddButton<SkyRaceLobbyButton>("race_button");
  ASSERT_EQ(TextOf("race_button/caption"), "Start");
  EXPECT_TRUE(Shown("race_button/start_rays"));

  // As a save taken from another device might leave it.
  RecordFixture::Edit(PlayerDataContext::SkyRaceData()).IsUnlockEvent = false;
  // The level has to drop as well as the flag, or the event would unlock again on its own.
  PlayerDataContext::CampaignData().SetLevel(35);
  button.Refresh();
  EXPECT_EQ(TextOf("race_button/locked"), "Lv.36");
  // The looks of the start state must be taken down on the way back to locked, not just covered by
  // the lock's label.
  EXPECT_FALSE(Shown("race_button/start_rays"));
  EXPECT_FALSE(Shown("race_button/caption"));
}

TEST_F(RaceTest, AMultipliedWinTakesTheStageWhichPaysOnceAndLeadsOn) {
  // Has to come before the start, since the configs are loaded then, as the log counts below show.
  Configure("boat_race_remote_config", 4);
  // Also set up before the start, so that the lines written while loading are caught.
  const LogCapture log;
  LogHelper::ShowLog = true;
  StartAtLevel(20);
  EXPECT_EQ(log.Count("Load Boat Race Remote Config"), 1);
  // Only the boat race was given a remote config, so the sky race falls back to its local one.
  EXPECT_EQ(log.Count("Load Sky Race Local Config"), 1);
  EXPECT_EQ(log.Count("Config missing"), 0);
  // This win comes before the stage has begun and adds nothing to it; the loss after the start
  // adds nothing either.
  Boat().HandleResultAfterEndLevel(EndGameStatus::WIN);
  ASSERT_TRUE(Boat().StartOrAdvanceStage());
  Boat().HandleResultAfterEndLevel(EndGameStatus::LOSE);
  EXPECT_EQ(BoatRecord().PlayerProgress, 0);

  Boat().CheatAddToken(1);
  // The cheat brought the progress to 1 of 3, so this single win at level 20 must count for at
  // least two steps to finish the stage.
  Boat().HandleResultAfterEndLevel(EndGameStatus::WIN);
  EXPECT_EQ(BoatRecord().PlayerProgress, 3);
  // The stage is won but its reward is not claimed yet, and until then there is no moving on.
  EXPECT_FALSE(Boat().StartOrAdvanceStage());

  auto& button = AddButton<BoatRaceLobbyButton>("race_button");
  EXPECT_TRUE(Shown("race_button/timer"));
  button.PlayProgressAnim();
  RunFor(1.1f);
  EXPECT_EQ(TextOf("race_button/caption"), "Finish");

  const int coins = Coins();
  Drive("tap race_button\nwait 1");
  // The payment waits for the boat to arrive, so one second after opening the coins are unchanged.
  EXPECT_EQ(Coins(), coins) << "the boat is still under way";
  CloseRewards();
  EXPECT_EQ(TextOf("header/detail"), "You won the race!");
  Drive("tap modal_boat_race_main/close\nwait 1");
  // Opening the screen again must not pay a second time: the total stays at one first prize of
  // 100.
  Open<ModalType::modal_boat_race_main>();
  Settle();
  EXPECT_EQ(Coins(), coins + 100);

  Drive("tap next_stage\nuntil modal_race_finding\ngone modal_race_finding\nwait 0.5");
  EXPECT_EQ(TextOf("header/stage"), "Stage 2/2");
  // The new stage starts from zero, without the three steps of the first.
  EXPECT_EQ(BoatRecord().PlayerProgress, 0);
}

TEST_F(RaceTest, AStageLostToTheBotsRestartsOnlyOnTheRiver) {
  Configure("boat_race_remote_config", 4);
  Configure("sky_race_remote_config", 4);
  StartAtLevel(3);
  Boat().StartOrAdvanceStage();
  Sky().StartOrAdvanceStage();
  // Starts a level in the counts of the report, to be matched by the win that follows.
  WorldMessenger::Pub<StartLevelMessage>();
  Sky().HandleResultAfterEndLevel(EndGameStatus::WIN);
  // A copy, since the restart replaces the bots in the live record.
  const std::vector<RaceBot> bots = BoatRecord().Bots;
  // Nobody has moved yet, so the player and the four bots are level at 0.
  EXPECT_EQ(Boat().GetCurrentPlayerRank(), 1) << "a tie goes to the player";
  // Moves the clock by an hour but the game by only a second, which is not enough for a bot's step
  // of ten.
  Drive("clock +3600\nwait 1");
  EXPECT_EQ(BoatRecord().Bots[0].Progress, 0) << "bots go by the time played";

  // Three steps of ten seconds each take 30, so by now the bots are in and hold the three paid
  // places.
  RunFor(31);
  EXPECT_EQ(BoatRecord().Bots[2].FinishRank, 3);
  Open<ModalType::modal_boat_race_main>();
  Drive("until next_stage");
  EXPECT_EQ(TextOf("header/detail"), "You lost the race!");
  EXPECT_EQ(TextOf("next_stage"), "New Race");
  Drive(
      "tap next_stage\nuntil modal_race_finding\ngone modal_race_finding\nwait 0.5\ntap "
      "modal_boat_race_main/close\nwait 1");
  // Still the first stage: a lost race is run again rather than skipped.
  EXPECT_EQ(BoatRecord().CurrentStageIndex, 0);
  EXPECT_EQ(BoatRecord().Bots[0].Progress, 0);
  // The restart draws new opponents, so at least one name differs from the earlier list.
  EXPECT_FALSE(std::ranges::equal(bots, BoatRecord().Bots, {}, &RaceBot::BotName, &RaceBot::BotName));

  AddButton<SkyRaceLobbyButton>("race_button");
  // The sky race has no new try: its screen names the loss and the end is reported as lost.
  Drive("tap race_button\nwait 3");
  EXPECT_EQ(TextOf("modal_sky_race_main/description"), "You lost the race!");
  const Value report = EventParams("analytics", "skyrace_event_end").at(0);
  EXPECT_EQ(report["user_status"], Value("lose"));
  // One level was started and one won, so both counts are the same.
  EXPECT_EQ(report["level_count_play"], report["level_count_win"]);
}

TEST_F(RaceTest, AFinisherBelowTheFifthLaneMarksItAndDoesNotStopTheClaim) {
  Configure("boat_race_remote_config", 8);
  // Eight bots and the player make nine lanes, from 0 to 8, more than the stage has prizes.
  StartAtLevel(3);
  Boat().StartOrAdvanceStage();
  // The last bot is set down as already first, so the player's three steps bring second place and
  // its 50 coins.
  BoatRecord().Bots.back() = {.Progress = 3, .FinishRank = 1};
  Boat().CheatAddToken(3);

  const int coins = Coins();
  Open<ModalType::modal_boat_race_main>();
  CloseRewards();
  EXPECT_EQ(Coins(), coins + 50);
  // A lane's mark is there all along, and shows by its colour.
  const auto marked = [this](int lane) {
    // Shown gives null for a node that is not on show, and the mark counts only at full opacity.
    const Node* mark = Shown(fmt::format("mark_{}", lane));
    return mark && mark->Get<Image>()->GetColor().a == 1;
  };
  // Lane 0 is the player's and lane 8 the last bot's, the only two to have finished.
  EXPECT_TRUE(marked(0) && marked(8));
  EXPECT_FALSE(marked(1));
  // This lane came first, so its trophy previews 100 coins, not the 50 the player got; a second
  // tap closes the preview.
  Tap("lane_8/trophy");
  EXPECT_EQ(TextOf("preview"), "100");
  Tap("lane_8/trophy");
  EXPECT_FALSE(Shown("preview"));
}

TEST_F(RaceTest, ARewardLeftUnclaimedIsPaidOnceInTheNextSeason) {
  // With no bots the player is sure to come first.
  Configure("boat_race_remote_config", 0);
  StartAtLevel(3);
  Boat().StartOrAdvanceStage();
  // Far more than the 3 steps needed, which still counts as one win of one stage.
  Boat().CheatAddToken(9);
  // The season is still running, so its reward does not yet belong to a last event.
  EXPECT_FALSE(Boat().TryClaimRewardLastEvent());
  // Three days on, the season is over and the button offers the reward left behind.
  Drive("clock +259200\nwait 1");
  EXPECT_EQ(Boat().GetLobbyState(), RaceLobbyState::hasRewardFormLastEvent);

  // Four more days make a full week, so the next season is open. The old reward is still there,
  // pays its 100 once, and then the button goes back to start.
  Drive("clock +345600\nwait 1");
  const int coins = Coins();
  EXPECT_TRUE(Boat().TryClaimRewardLastEvent());
  EXPECT_FALSE(Boat().TryClaimRewardLastEvent());
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_EQ(Boat().GetLobbyState(), RaceLobbyState::start);
  // The end of the season is reported once, despite the two jumps of the clock and the late claim.
  EXPECT_EQ(EventParams("analytics", "race_event_end").size(), 1u);
}

TEST_F(RaceTest, ABannerFinishesOnceHoweverItEnds) {
  Start();
  int finished = 0;
  const Action banner = [&finished] { ++finished; };
  Open<ModalType::modal_boat_race_banner>(banner);
  RunFor(1);
  // The player is below the level, so the banner closes by itself and still has to call back, or
  // whoever waits for it would be stuck.
  EXPECT_EQ(finished, 1) << "a race that is not open closes its banner";

  PlayerDataContext::CampaignData().SetLevel(27);
  Open<ModalType::modal_boat_race_banner>(banner);
  Drive("tap action\nuntil modal_boat_race_main\nwait 1");
  // The banner led on to the race screen, and it does not count as finished until that screen is
  // closed too.
  EXPECT_EQ(finished, 1);
  Tap("modal_boat_race_main/close");
  EXPECT_EQ(finished, 2);
}

class RaceGallery : public RaceTest, public testing::WithParamInterface<Vec2> {
 protected:
  // Checks the texts of the top modal against the camera's view. Views without a modal, such as
  // the lobby buttons, are only photographed.
  void Look(const std::string& name) {
    const Rect screen = Camera::Main().View();
    if (const Modal* modal = UIService::GetTopModal()) {
      for (const Text* text : modal->GetNode().GetAllInChildren<Text>()) {
        const Rect ink = text->GetNode().WorldTransform().Bounds(text->TextBounds());
        // A text that sticks out would make the union larger than the screen.
        EXPECT_EQ(screen.Union(ink), screen) << text->GetNode().Path();
      }
    }
    if (const char* target = std::getenv("ZIZOVAZA_GALLERY")) {
      Shot(std::filesystem::path(target).replace_extension(
          fmt::format("{}x{}.{}.png", GetParam().x, GetParam().y, name)));
    }
  }
  // Opens a modal, lets it run for the given time so that it has settled or is caught midway,
  // looks at it and closes everything before the next view.
  template <ModalType Key>
  void Visit(const std::string& name, float seconds = 2.5f) {
    Open<Key>();
    RunFor(seconds);
    Look(name);
    Await(UIService::CloseAllModalsAsync());
  }
  // Spreads the first four bots over the track and lets the second one win, so the record must
  // hold at least four. With a goal of 15 they stand at 0, 15, 9 and 14, the thirds being rounded
  // down.
  static void Spread(IRaceCollection& record, int goal) {
    for (int i = 0; i < 4; ++i) record.Bots[i].Progress = (goal - 1) * i / 3;
    record.Bots[1].Progress = goal;
    record.Bots[1].FinishRank = 1;
  }
};

TEST_P(RaceGallery, EveryTextStaysOnTheScreen) {
  // RaceTest's SetUp does not start the game, so the size can still be set here, ahead of
  // StartAtLevel.
  options.game.width = static_cast<int>(GetParam().x);
  options.game.height = static_cast<int>(GetParam().y);
  // Level 30 is past the boat race's 27 but below the sky race's 36, so one button is open and the
  // other locked.
  StartAtLevel(30);
  auto& boatButton = AddButton<BoatRaceLobbyButton>("boat", -120);
  auto& skyButton = AddButton<SkyRaceLobbyButton>("sky", 120);
  Step();
  Look("buttons_start");
  // Unlocks the sky race as well, before its banner is visited.
  PlayerDataContext::CampaignData().SetLevel(36);
  Visit<ModalType::modal_boat_race_banner>("boat_banner", 0.5f);
  Visit<ModalType::modal_sky_race_banner>("sky_banner", 0.5f);
  Visit<ModalType::modal_race_finding>("finding", 0.9f);
  Visit<ModalType::modal_sky_race_info>("sky_info");

  Sky().StartOrAdvanceStage();
  Sky().CheatAddToken(10);
  // The player stands at 10 of 15, so the screen shows a race still under way behind a finished
  // bot.
  Spread(RecordFixture::Edit(PlayerDataContext::SkyRaceData()), 15);
  Visit<ModalType::modal_sky_race_main>("sky_main");

  Boat().StartOrAdvanceStage();
  Boat().CheatAddToken(3);
  Spread(BoatRecord(), 5);
  Visit<ModalType::modal_boat_race_main>("boat_main");
  // 3 + 2 completes the stage of 5 steps, behind the bot that Spread put first.
  Boat().CheatAddToken(2);
  // The list type is spelled out because the two buttons have different classes and their pointers
  // would not deduce to one type.
  for (RaceEventLobbyButton* button : std::initializer_list<RaceEventLobbyButton*>{&boatButton, &skyButton}) {
    button->Refresh();
    button->PlayProgressAnim();
  }
  RunFor(1.5f);
  Look("buttons_racing");

  Open<ModalType::modal_boat_race_main>();
  // The reward has to be claimed here, as the banner for the next stage and the advance to it come
  // after that.
  CloseRewards();
  // Opens the trophy's preview, so that its texts are checked along with the rest.
  Tap("lane_2/trophy");
  Look("boat_won");
  Await(UIService::CloseAllModalsAsync());
  Visit<ModalType::modal_boat_race_banner>("boat_banner_next", 0.5f);
  Boat().StartOrAdvanceStage();
  Visit<ModalType::modal_boat_race_main>("boat_stage_2", 1);
}

// Covers narrow and wide screens, from 540 by 1260 to 3:4 at two sizes.
INSTANTIATE_TEST_SUITE_P(Shapes, RaceGallery,
                         testing::Values(Vec2(540, 960), Vec2(720, 960), Vec2(540, 1260), Vec2(768, 1024)));

}  // namespace
}  // namespace zv
