/*
 * Wins the first level, restarts the game and checks that level and coins come back from the save
 * while the developer flag does not.
 */
#include "campaign/level/campaign_service.h"
#include "campaign/money/money_service.h"
#include "playerdata/services/player_service.h"
#include "support/game_test.h"

namespace zv {
namespace {

// The same process, the same device: only what was saved comes back.
TEST_F(GameTest, ASecondStartInTheSameProcessFindsTheWonLevelAndItsCoins) {
  Drive("solve\n until modal_win\n wait 3\n tap modal_win/next\n gone modal_win\n wait 2");
  const int coins = MoneyService::GetMoney(MoneyType::coin);
  const int level = PlayerService::CampaignService().CurrentLevelIndex();
  // These checks make sure there is progress to lose; otherwise a restart that forgot everything
  // could still match.
  ASSERT_EQ(level, 2);
  ASSERT_GT(coins, 0);
  PlayerService::ChangeCheatStatus();

  Restart();
  Drive("wait 3");
  EXPECT_EQ(PlayerService::CampaignService().CurrentLevelIndex(), level);
  EXPECT_EQ(MoneyService::GetMoney(MoneyType::coin), coins);
  EXPECT_FALSE(PlayerService::IsCheating) << "the developer flag is not saved, so a new start has it off";
}

}  // namespace
}  // namespace zv
