// With ZIZOVAZA_GALLERY=/tmp/lobby.png these also write a screenshot of every view, next to that name.

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "events/balloon_rise/balloon_rise_service.h"
#include "events/boat_race/boat_race_service.h"
#include "events/schedule/event_schedule_service.h"
#include "events/sky_race/sky_race_service.h"
#include "playerdata/services/player_service.h"
#include "support/lobby_test.h"

namespace zv {
namespace {

/// The lobby at its fullest: every event is on, and the banner ad takes its strip.
class BusyLobbyTest : public LobbyTest {
 protected:
  void Start() {
    SeedOpenedProfile();
    EnterHome(41);
    EventScheduleRows allWeek;
    for (const auto type : EnumValues<LiveOpsEventType>()) {
      allWeek.push_back({.EventType = std::string(NameOf(type)), .Enable = true, .StartDayOfWeek = 1, .EndDayOfWeek = 1});
    }
    EventScheduleService::SetRows(allWeek);
    DismissPopups();
  }

  void JoinEvents() {
    PlayerService::BoatRaceService().StartOrAdvanceStage();
    PlayerService::SkyRaceService().StartOrAdvanceStage();
    PlayerService::BalloonRiseService().EnterEvent();
    Reenter();
  }

  std::vector<std::string> Reenter() {
    Drive("tap tab_shop\n wait 0.5\n tap tab_home");
    return DismissPopups();
  }

  void Look(const std::string& name) {
    if (const char* target = std::getenv("ZIZOVAZA_GALLERY")) {
      const std::string suffix = fmt::format("{}x{}.{}.png", options.game.width, options.game.height, name);
      Shot(std::filesystem::path(target).replace_extension(suffix));
    }
  }
};

TEST_F(BusyLobbyTest, EachEntryBringsTheNextInvitation) {
  Start();
  for (const char* invitation : {"modal_sky_race_banner", "modal_boat_race_banner", "modal_balloon_rise_banner"}) {
    std::vector<std::string> popups = Reenter();
    if (std::ranges::count(popups, "modal_halloween_main")) popups = Reenter();
    EXPECT_THAT(popups, testing::Contains(invitation));
  }
  EXPECT_THAT(Reenter(), testing::Not(testing::Contains(testing::EndsWith("_banner"))));
}

TEST_F(BusyLobbyTest, AWinReachesEveryButtonOnce) {
  Start();
  JoinEvents();
  Drive("tap play\n until level_tile\n wait 4");
  DismissPopups();
  Drive("solve\n until modal_win\n wait 3\n tap modal_win/next\n until sheet_adventure/play");
  EXPECT_TRUE(PlayerService::BoatRaceService().HasShowFlyReward());
  Drive("until total_point\n wait 0.6");
  Look("points");
  for (int i = 0; i < 8; ++i) { RunFor(0.7f); Look(fmt::format("after{}", i)); }
  DismissPopups();
  RunFor(3);
  Look("settled");
  EXPECT_FALSE(PlayerService::BoatRaceService().HasShowFlyReward());
  EXPECT_FALSE(PlayerService::SkyRaceService().HasShowFlyReward());
  EXPECT_FALSE(PlayerService::BalloonRiseService().HasPendingLobbyDisplay());
  Drive("tap play\n gone screen_main_menu");
}

class LobbyGallery : public BusyLobbyTest, public testing::WithParamInterface<Vec2> {
 protected:
  void Visit(const std::string& button, const std::string& modal) {
    Drive(fmt::format("tap {}\n until {}\n wait 3", button, modal));
    while (UIService::GetTopModal()->Key() != modal) {
      UIService::GetTopModal()->Close();
      RunFor(1);
    }
    Look(modal);
    const Rect screen = Camera::Main().View();
    EXPECT_EQ(screen.Union(Shown(modal + "/close")->WorldRect()), screen) << modal;
    Drive(fmt::format("tap {0}/close\n gone {0}\n wait 0.5", modal));
  }
};

TEST_P(LobbyGallery, EveryButtonIsInReach) {
  options.game.width = static_cast<int>(GetParam().x);
  options.game.height = static_cast<int>(GetParam().y);
  options.game.platform.unattended = false;
  Start();
  JoinEvents();
  Drive("until banner_ad");
  Look("home");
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
  for (const auto modal :
       {ModalType::modal_user_profile, ModalType::modal_boat_race_banner, ModalType::modal_balloon_rise_banner}) {
    UIService::OpenModal(modal);
    RunFor(1);
    Look(std::string(NameOf(modal)));
    Await(UIService::CloseAllModalsAsync());
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LobbyGallery, testing::Values(Vec2(540, 960), Vec2(540, 1260), Vec2(720, 960)));

}  // namespace
}  // namespace zv
