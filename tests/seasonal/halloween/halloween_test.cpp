#include "campaign/level/campaign_service.h"
#include "campaign/money/money_service.h"
#include "core/config/config_service.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_item_catalog.h"
#include "seasonal/halloween/halloween_service.h"
#include "support/game_test.h"

namespace zv {
namespace {

TEST(HalloweenBoardTest, ValidationNamesTheFirstFault) {
  HalloweenItemCatalog catalog;
  catalog.items.push_back({.id = "bar", .width = 2});
  const std::pair<std::vector<HalloweenItemCsv>, std::string> cases[] = {
      {{{"bar", 1, 0}, {"bar", 2, 1, -90}}, ""},
      {{}, "Bảng chưa có vật phẩm nào"},
      {{{"bar", 9, 9}, {"gum"}}, "Không có vật phẩm 'gum' trong catalog"},
      {{{"bar", 2, 0}}, "Vật phẩm #1 (bar) nằm ngoài bảng"},
      {{{"bar", 0, 0, 45}}, "Vật phẩm #1 (bar) có góc xoay 45/0 không phải bội số của 90"},
      {{{"bar", 0, 1}, {"bar", 1, 0, 90}}, "Vật phẩm #2 (bar) chồng lên vật phẩm #1"}};
  for (const auto& [items, fault] : cases) {
    EXPECT_EQ(HalloweenBoard::Validate({.boardWidth = 3, .boardHeight = 3, .items = items}, &catalog).value_or(""),
              fault);
  }
}

/// The packaged stages, for a player who unlocked them just now. The season ends in 22 hours.
class HalloweenTest : public GameTest {
 protected:
  void SetUp() override {
    options.now = DateTime(2026, 1, 5, 10);
    Drive("until level_tile\n wait 2");
    PlayerService::CampaignService().SetLevel(45);
    RunUntil([] { return Event().GetLobbyState() == HalloweenLobbyState::notStart; });
    RunFor(2);
  }

  static HalloweenService& Event() { return PlayerService::HalloweenService(); }
  static int CoinsHeld() { return MoneyService::GetMoney(MoneyType::coin); }
  static void ClearStage() {
    const HalloweenBoard& board = *Event().TryGetCurrentBoard();
    for (int cell = 0; Event().TryGetCurrentBoard() == &board; ++cell) {
      Event().AddDuster(1);
      ASSERT_TRUE(Event().TryRevealCell(cell % board.Width(), cell / board.Width()));
    }
  }
};

TEST_F(HalloweenTest, OnlyHardWinsAfterEnteringPayDusters) {
  Event().HandleResultAfterEndLevel(EndGameStatus::WIN);
  EXPECT_EQ(Event().DusterCount(), 0);
  Event().EnterEvent();
  Event().HandleResultAfterEndLevel(EndGameStatus::WIN);
  EXPECT_EQ(Event().LastWinDuster(), 6);
  Event().HandleResultAfterEndLevel(EndGameStatus::LOSE);
  EXPECT_EQ(Event().LastWinDuster(), 0);
  PlayerService::CampaignService().SetLevel(46);
  Event().HandleResultAfterEndLevel(EndGameStatus::WIN);
  EXPECT_EQ(Event().PendingFlyDuster(), 6);

  EXPECT_TRUE(Event().TryRevealCell(1, 1));
  EXPECT_FALSE(Event().TryRevealCell(1, 1));
  EXPECT_FALSE(Event().TryRevealCell(3, 0));
  EXPECT_EQ(Event().DusterCount(), 5 + 6 - 1);
}

TEST_F(HalloweenTest, EveryStageIsValidAndPaysOnceAtTheLatestInTheNextSeason) {
  Event().EnterEvent();
  for (const auto& row : ConfigService::Get<HalloweenConfigData>().stageConfigs) {
    EXPECT_EQ(HalloweenBoard::Validate(row, Event().ItemCatalog()), std::nullopt) << row.stage;
    ClearStage();
  }
  EXPECT_FALSE(Event().IsEventInProgress());
  const int coins = CoinsHeld();
  EXPECT_TRUE(Event().TryClaimStageRewards(3));
  EXPECT_FALSE(Event().TryClaimStageRewards(1));
  EXPECT_EQ(CoinsHeld(), coins + 150);

  Drive("clock +345600\n wait 3");
  EXPECT_EQ(CoinsHeld(), coins + 850);
  EXPECT_EQ(Event().GetLobbyState(), HalloweenLobbyState::notStart);
  EXPECT_EQ(Event().CurrentStageIndex(), 0);
  EXPECT_EQ(Event().DusterCount(), 0);
}

}  // namespace
}  // namespace zv
