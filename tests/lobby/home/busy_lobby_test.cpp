// With ZIZOVAZA_GALLERY=/tmp/lobby.png these also write a screenshot of every view, next to that name.

#include <cstdlib>

#include <gmock/gmock.h>

#include "campaign/level/campaign_data_repository.h"
#include "engine/render/frame_builder.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "events/balloon_rise/modal_balloon_rise_banner.h"
#include "events/boat_race/boat_race_service.h"
#include "events/boat_race/modal_boat_race_banner.h"
#include "events/schedule/event_schedule_service.h"
#include "events/sky_race/sky_race_service.h"
#include "lobby/menu/screen_main_menu.h"
#include "lobby/profile/modal_user_profile.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_service.h"
#include "support/lobby_test.h"

namespace zv {
namespace {

/// The lobby at its fullest: every event is on, and the banner ad takes its strip.
class BusyLobbyTest : public LobbyTest {
 protected:
  // Enters at level 38 and then turns on one schedule row for each event type. The popups of this
  // first entry are dismissed here, so tests begin with the next entry's.
  void Start() {
    SeedOpenedProfile();
    SetRemoteConfig("level_unlock_leaderboard", "10");
    EnterHome(38);
    EventScheduleRows allWeek;
    for (const auto type : EnumValues<LiveOpsEventType>()) {
      allWeek.push_back(
          {.EventType = std::string(NameOf(type)), .Enable = true, .StartDayOfWeek = 1, .EndDayOfWeek = 1});
    }
    EventScheduleService::SetRows(allWeek);
    DismissPopups();
  }

  // Joins the three races through their services instead of their banners, then enters the lobby
  // again so that it is shown with the events joined.
  void JoinEvents() {
    PlayerService::BoatRaceService().StartOrAdvanceStage();
    PlayerService::SkyRaceService().StartOrAdvanceStage();
    PlayerService::BalloonRiseService().EnterEvent();
    Reenter();
  }

  // A trip to the shop tab and back counts as a new entry. The result holds the keys of the popups
  // that this entry brought, already dismissed.
  std::vector<std::string> Reenter() {
    Drive("tap tab_shop\n wait 0.5\n tap tab_home");
    return DismissPopups();
  }

  // Does nothing unless the variable is set. The size and name replace the extension:
  // /tmp/lobby.png with "home" at 540 by 960 becomes /tmp/lobby.540x960.home.png, so shapes and
  // views do not overwrite each other.
  void Look(const std::string& name) {
    if (const char* target = std::getenv("ZIZOVAZA_GALLERY")) {
      const std::string suffix = fmt::format("{}x{}.{}.png", options.game.width, options.game.height, name);
      Shot(std::filesystem::path(target).replace_extension(suffix));
    }
  }
};

TEST_F(BusyLobbyTest, EachEntryBringsTheNextInvitation) {
  Start();
  EXPECT_THAT(Reenter(), testing::Contains("modal_halloween_main"));
  for (const char* invitation : {"modal_sky_race_banner", "modal_boat_race_banner", "modal_balloon_rise_banner"}) {
    EXPECT_THAT(Reenter(), testing::Contains(invitation));
  }
  // Each banner has had its turn, so a further entry brings none.
  EXPECT_THAT(Reenter(), testing::Not(testing::Contains(testing::EndsWith("_banner"))));
}

TEST_F(BusyLobbyTest, AWinReachesEveryButtonOnce) {
  Start();
  JoinEvents();
  // Set after joining and before play, so that this win counts for the races and Halloween at
  // once.
  PlayerDataContext::CampaignData().SetLevel(45);  // a hard level, which earns dusters too
  Drive("tap play\n until level_tile\n wait 4");
  DismissPopups();
  Drive("solve\n until modal_win\n wait 3\n tap modal_win/next\n until sheet_adventure/play");
  // The win leaves its rewards waiting for the lobby. They are checked before the points fly,
  // because the flight clears these flags.
  EXPECT_TRUE(PlayerService::BoatRaceService().HasShowFlyReward());
  EXPECT_TRUE(PlayerService::HalloweenService().HasShowFlyReward());
  Drive("until total_point\n wait 0.6");
  Look("points");
  DismissPopups();
  RunFor(3);
  Look("settled");
  EXPECT_FALSE(PlayerService::BoatRaceService().HasShowFlyReward());
  EXPECT_FALSE(PlayerService::HalloweenService().HasShowFlyReward());
  EXPECT_FALSE(PlayerService::SkyRaceService().HasShowFlyReward());
  EXPECT_FALSE(PlayerService::BalloonRiseService().HasPendingLobbyDisplay());
  // Play must still respond once the rewards have been shown; a popup or animation left behind
  // would block it here.
  Drive("tap play\n gone screen_main_menu");
}

TEST_F(BusyLobbyTest, TheDusterHangsFromAHardLevelUntilHalloweenEnds) {
  Start();
  JoinEvents();
  EXPECT_FALSE(Shown("halloween_duster/icon"));
  PlayerDataContext::CampaignData().SetLevel(45);
  // The level was changed behind the menu's back, so the screen is closed and opened again to be
  // built for level 45.
  Await(UIService::CloseScreenAsync(false));
  Await(UIService::OpenScreenAsync<ScreenType::screen_main_menu>(false));
  DismissPopups();
  EXPECT_TRUE(Shown("halloween_duster/icon"));
  Look("hard");
  FrameBuilder frame;
  frame.Build();
  // The budget is measured with the events joined and the duster hanging, a crowded case for
  // batching.
  EXPECT_LE(frame.Stats().drawCalls, 40);

  // An empty schedule ends the events while the lobby is open, so its Halloween parts must leave
  // without a new entry.
  EventScheduleService::SetRows({});
  Drive("gone halloween_duster/icon 2\n gone right/halloween 2\n gone trick_or_treat 2");
}

// Runs the lobby in several window shapes; the parameter is the width and height in pixels.
class LobbyGallery : public BusyLobbyTest, public testing::WithParamInterface<Vec2> {
 protected:
  void Visit(const std::string& button, const std::string& modal) {
    Drive(fmt::format("tap {}\n until {}\n wait 3", button, modal));
    // Other popups may open over the wanted modal. They are closed from the top down until it is
    // uncovered, so it must already be open, which the wait above ensures.
    while (UIService::GetTopModal()->Key() != modal) {
      UIService::GetTopModal()->Close();
      RunFor(1);
    }
    Look(modal);
    // The modal's lower edge serves as the top of the ad strip. Y grows upwards, so a text is
    // clear of the ad when its lowest point is above this value.
    const float adTop = UIService::GetTopModal()->GetNode().WorldRect().min.y;
    for (const Text* text : Shown(modal)->GetAllInChildren<Text>()) {
      // Text in a scroll view may lie past the edge, since the player can scroll it into reach.
      if (text->GetNode().GetInParents<ScrollView>()) continue;
      EXPECT_GT(text->GetNode().WorldTransform().Bounds(text->TextBounds()).min.y, adTop) << text->GetNode().Path();
    }
    Drive(fmt::format("tap {0}/close\n gone {0}\n wait 0.5", modal));
  }
};

TEST_P(LobbyGallery, EveryButtonIsInReach) {
  // The size and the platform option must be set before Start, which enters the lobby with them.
  options.game.width = static_cast<int>(GetParam().x);
  options.game.height = static_cast<int>(GetParam().y);
  options.game.platform.unattended = false;
  Start();
  JoinEvents();
  Drive("until banner_ad");
  Look("home");
  // Tokens give the race views some progress to draw.
  PlayerService::BoatRaceService().CheatAddToken(2);
  PlayerService::BalloonRiseService().CheatAddToken(4);
  Visit("right/boat_race", "modal_boat_race_main");
  Visit("right/sky_race", "modal_sky_race_main");
  Visit("right/balloon_rise", "modal_balloon_rise_main");
  Visit("avatar/profile", "modal_user_stats");
  for (const std::string tab : {"tab_leaderboard", "tab_road"}) {
    Drive(fmt::format("tap {}\n wait 2", tab));
    Look(tab);
  }
  // These have no lobby button that Visit could tap here, so they are opened by key with an empty
  // callback.
  for (const ModalKey<Action> modal :
       {kViewKey<ModalType::modal_user_profile>, kViewKey<ModalType::modal_boat_race_banner>,
        kViewKey<ModalType::modal_balloon_rise_banner>}) {
    UIService::OpenModal(modal, {});
    RunFor(1);
    Look(std::string(NameOf(modal.Value())));
    Await(UIService::CloseAllModalsAsync());
  }
}

// The shapes are 9:16, a taller 9:21 and a wider 3:4.
INSTANTIATE_TEST_SUITE_P(Shapes, LobbyGallery, testing::Values(Vec2(540, 960), Vec2(540, 1260), Vec2(720, 960)));

}  // namespace
}  // namespace zv
