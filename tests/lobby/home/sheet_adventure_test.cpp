/*
 * Checks the play button of the home sheet and the labels beside it. A tap must start a level only
 * when no modal is open, the device is online and the player has a heart; otherwise the sheet
 * stays and, where there is something to say, a modal explains why.
 */
#include "campaign/hearts/player_heart_collection.h"
#include "core/network/internet_checker.h"
#include "engine/ui/button.h"
#include "lobby/settings/modal_setting.h"
#include "support/lobby_test.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

using HomeSheetTest = LobbyTest;

TEST_F(HomeSheetTest, PlayWaitsForModalsAndAConnection) {
  EnterHome(11);
  DismissPopups();
  Drive("expect play/level Level 11\n expect play/difficulty NORMAL");
  EXPECT_FALSE(Shown("multiplier_tag/multiplier"));

  UIService::OpenModal<ModalType::modal_setting>();
  // Clicks the button itself, past the modal that covers it. The sheet must still be there after
  // the wait and the close.
  Shown("sheet_adventure/play")->Get<Button>()->Click();
  Drive("wait 2\n tap modal_setting/close\n gone modal_setting\n until sheet_adventure/play 0");

  InternetChecker::SetHaveInternet(false);
  Drive("tap play\n until modal_no_internet\n wait 1");
  UIService::CloseModal();
  Drive("gone modal_no_internet");
  InternetChecker::SetHaveInternet(true);
  Drive("tap play\n gone screen_main_menu");
}

TEST_F(HomeSheetTest, PlayWithoutHeartsOffersSome) {
  PlayerHeartCollection hearts;
  hearts.CurrentHeart = 0;
  // The update time lies ten hours ahead, and the record is seeded before the lobby is entered.
  hearts.HeartUpdateTime = options.now + TimeSpan::FromHours(10);
  Seed(hearts);
  EnterHome(11);
  DismissPopups();
  Drive("tap play\n until ModalPreview/modal_buy_heart\n wait 2\n until sheet_adventure/play 0");
}

TEST_F(HomeSheetTest, AHardLevelHangsOutItsMultiplier) {
  SeedOpenedProfile();
  EnterHome(15);
  // Level 15 is hard and shows its multiplier, while level 11 above is normal and shows none.
  Drive("expect play/difficulty HARD\n expect multiplier_tag/multiplier x2");
}

}  // namespace
}  // namespace zv
