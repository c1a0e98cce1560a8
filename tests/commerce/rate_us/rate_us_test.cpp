/*
 * Checks when the rating prompt may appear and what its buttons lead to. Wins are fed to the
 * service directly or won through the campaign, and the service then says whether the prompt is
 * armed, judging by level, wins, time since the last showing and whether the player has rated. The
 * last test opens the modal itself and follows both of its answers.
 */
#include "campaign/campaign_test.h"
#include "commerce/rate_us/modal_rate_us.h"
#include "commerce/rate_us/rate_us_data_repository.h"
#include "commerce/rate_us/rate_us_service.h"
#include "core/time/time_service.h"
#include "engine/window/device.h"
#include "playerdata/context/player_data_context.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

class RateUsTest : public CampaignTest {
 protected:
  static RateUsService& RateUs() { return PlayerService::RateUsService(); }
  // Reports the wins without playing, so the player's level stays put. The wins add to those
  // reported earlier in the same test.
  static bool IsArmedAfterWins(int wins) {
    for (int i = 0; i < wins; ++i) RateUs().HandleEndLevel(EndGameStatus::WIN);
    return RateUs().CanShowPopup();
  }
  void OpenPrompt() {
    UIService::OpenModal<ModalType::modal_rate_us>();
    Drive("until modal_rate_us\n wait 0.6");
  }
};

TEST_F(RateUsTest, ThePromptNeedsTheLevelTheWinsAndTheInterval) {
  PlayLevel(3);
  EXPECT_FALSE(IsArmedAfterWins(5));
  PlayerDataContext::CampaignData().SetLevel(22);
  // This is the sixth win in a row, the five at level 3 having gone before it.
  EXPECT_TRUE(IsArmedAfterWins(1));

  RateUs().OnShowPopup();
  EXPECT_FALSE(IsArmedAfterWins(5));
  // Three days in seconds, 259200. The tripling further down makes it day nine, six days after the
  // second showing.
  TimeService::CheatTime = 3 * 86400;
  EXPECT_TRUE(IsArmedAfterWins(1));

  RateUs().OnShowPopup();
  TimeService::CheatTime *= 3;
  RateUs().HandleEndLevel(EndGameStatus::LOSE);
  EXPECT_FALSE(IsArmedAfterWins(2));
  RateUs().SetHasRated(true);
  EXPECT_FALSE(IsArmedAfterWins(5));
}

// The campaign hands each win over before it moves the player on, so a win counts on the level that was won.
TEST_F(RateUsTest, TheCampaignsWinsArmThePromptOnTheLevelJustWon) {
  for (const int level : {19, 20, 21}) {
    PlayLevel(level);
    Campaign().WinLevel();
  }
  EXPECT_FALSE(RateUs().CanShowPopup()) << "three wins, the last of them below level 22";
  PlayLevel(22);
  Campaign().WinLevel();
  EXPECT_TRUE(RateUs().CanShowPopup());
}

TEST_F(RateUsTest, OnlyACompletedReviewCounts) {
  PlayLevel(3);
  // Shared with the handler, which is not disconnected here and so may outlive the test's own
  // variables.
  const auto opened = std::make_shared<std::string>();
  Device::Get().OnOpenUrl.Connect([opened](const std::string& url) { *opened = url; });
  OpenPrompt();
  Drive("tap maybe_later\n gone modal_rate_us\n wait 0.5");
  EXPECT_TRUE(opened->ends_with("/feedback"));

  OpenPrompt();
  // A failed review leaves the modal open, which the second tap on the same button relies on.
  Drive("fail review on\n tap modal_rate_us/rate\n wait 1");
  EXPECT_FALSE(PlayerDataContext::RateUsData().HasRated());
  Drive("fail review off\n tap modal_rate_us/rate\n gone modal_rate_us");
  EXPECT_TRUE(PlayerDataContext::RateUsData().HasRated());
  // The button was tapped twice, but one launch is reported.
  EXPECT_EQ(EventParams("review", "launch").size(), 1u);
}

}  // namespace
}  // namespace zv
