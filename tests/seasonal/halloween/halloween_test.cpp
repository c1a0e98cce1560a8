/*
 * Checks the Halloween event at three depths: the board validator alone, the service inside a
 * running game, and the lobby with its button and modals. Dusters tie these together: a hard win
 * earns them, revealing a cell spends one, and clearing a board moves the event on to the next
 * stage. HalloweenTest starts from a season not yet entered and calls the service directly,
 * whereas HalloweenLobbyTest seeds an entered season before the lobby opens and works mostly
 * through taps.
 */
#include "campaign/level/campaign_service.h"
#include "campaign/money/money_service.h"
#include "core/config/config_service.h"
#include "engine/ui/text.h"
#include "lobby/profile/user_profile_service.h"
#include "playerdata/services/player_service.h"
#include "seasonal/halloween/halloween_item_catalog.h"
#include "seasonal/halloween/halloween_service.h"
#include "seasonal/halloween/player_halloween_collection.h"
#include "support/lobby_test.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

TEST(HalloweenBoardTest, ValidationNamesTheFirstFault) {
  HalloweenItemCatalog catalog;
  catalog.items.push_back({});
  catalog.items.push_back({.id = "bar", .width = 2});
  // Each item is an id, x, y and rotation on a board of 3 by 3. The bar is two cells wide: at x =
  // 2 it would need column 3 and falls outside, and at (0, 1) it also covers (1, 1), which the
  // turned bar from (1, 0) needs too. The unknown 'gum' is reported although the bar before it
  // lies at (9, 9), so ids are checked before positions.
  const std::pair<std::vector<HalloweenItemCsv>, std::string> cases[] = {
      {{{"bar", 1, 0}, {"bar", 2, 1, -90}}, ""},
      {{}, "Bảng chưa có vật phẩm nào"},
      {{{"bar", 9, 9}, {"gum"}}, "Không có vật phẩm 'gum' trong catalog"},
      {{{""}}, "Không có vật phẩm '' trong catalog"},
      {{{"bar", 2, 0}}, "Vật phẩm #1 (bar) nằm ngoài bảng"},
      {{{"bar", 0, 0, 45}}, "Vật phẩm #1 (bar) có góc xoay 45/0 không phải bội số của 90"},
      {{{"bar", 0, 1}, {"bar", 1, 0, 90}}, "Vật phẩm #2 (bar) chồng lên vật phẩm #1"}};
  for (const auto& [items, fault] : cases) {
    EXPECT_EQ(HalloweenBoard::Validate({.boardWidth = 3, .boardHeight = 3, .items = items}, &catalog).value_or(""),
              fault);
  }
}

class HalloweenLoadTest : public GameTest {};

TEST_F(HalloweenLoadTest, AFaultyStageIsStillPlayedWithoutWhatTheCatalogueLacks) {
  // The catalogue lacks 'gum', so the first stage keeps only its toffee. The stage itself must
  // stay in the list, which is why two stages are still counted.
  SetRemoteConfig("halloween_remote_config", R"({"commonConfigData": {"levelUnlock": 2}, "stageConfigs": [
      {"boardWidth": 3, "boardHeight": 3, "items": [{"id": "gum"}, {"id": "toffee", "x": 2}]},
      {"boardWidth": 3, "boardHeight": 3, "items": [{"id": "candy_corn"}]}]})");
  Drive("until level_tile");
  const HalloweenService& event = PlayerService::HalloweenService();
  ASSERT_EQ(event.StageCount(), 2);
  ASSERT_NE(event.TryGetCurrentBoard(), nullptr);
  ASSERT_EQ(event.TryGetCurrentBoard()->ItemCount(), 1);
  EXPECT_EQ(event.TryGetCurrentBoard()->Items()[0].id, "toffee");
}

// The lobby's button takes the dusters in when the last of a flight lands, and only then.
TEST_F(HalloweenLoadTest, AFlightOfDustersLandsOnceAfterItsLastDuster) {
  Boot();
  int landed = 0;
  std::vector<int> landedBeforeTheEnd;
  // The final callback records how many dusters had landed when it ran. A vector holding a single
  // 6 proves both that it ran once and that it did not run before the last duster.
  Await(UIService::ShowFlyItems({.count = 6,
                                 .onEachArrived = [&](float) { ++landed; },
                                 .onAllArrived = [&] { landedBeforeTheEnd.push_back(landed); },
                                 .delayComplete = 0.1f}));
  EXPECT_EQ(landedBeforeTheEnd, std::vector{6});
}

/// The packaged stages, for a player who unlocked them just now. The season ends in 22 hours.
class HalloweenTest : public GameTest {
 protected:
  void SetUp() override {
    options.now = DateTime(2026, 1, 5, 10);
    Drive("until level_tile\n wait 2");
    PlayerService::CampaignService().SetLevel(45);
    // Waits until the event has taken in the new level; in this state it is unlocked but not yet
    // entered.
    RunUntil([] { return Event().GetLobbyState() == HalloweenLobbyState::notStart; });
    RunFor(2);
  }

  static HalloweenService& Event() { return PlayerService::HalloweenService(); }
  static int CoinsHeld() { return MoneyService::GetMoney(MoneyType::coin); }
  static void ClearStage() {
    const HalloweenBoard& board = *Event().TryGetCurrentBoard();
    // Reveals cells row by row until the current board is no longer the one it began with; on a
    // board 3 wide, cell 4 is (1, 1). One duster is added for each reveal, so the balance ends
    // where it began. A refused reveal ends the helper at once, which keeps the loop from running
    // on past the board.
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
  // A loss clears the figure of the last win but not what waits to fly: the pending count is still
  // 6 at the end, as level 46 adds nothing to it.
  Event().HandleResultAfterEndLevel(EndGameStatus::LOSE);
  EXPECT_EQ(Event().LastWinDuster(), 0);
  PlayerService::CampaignService().SetLevel(46);
  Event().HandleResultAfterEndLevel(EndGameStatus::WIN);
  EXPECT_EQ(Event().PendingFlyDuster(), 6);

  EXPECT_TRUE(Event().TryRevealCell(1, 1));
  EXPECT_FALSE(Event().TryRevealCell(1, 1));
  EXPECT_FALSE(Event().TryRevealCell(3, 0));
  // Entering gave 5, the hard win gave 6 and the one successful reveal cost 1. The refused reveals
  // cost nothing.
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
  // The coins are read after both calls, so 150 is the pay of the accepted claim alone.
  EXPECT_TRUE(Event().TryClaimStageRewards(3));
  EXPECT_FALSE(Event().TryClaimStageRewards(1));
  EXPECT_EQ(CoinsHeld(), coins + 150);

  // 345600 seconds are four days, enough to reach the next season. By then the stages left
  // unclaimed have paid the other 850 - 150 = 700 coins, and stage and dusters are back at zero.
  Drive("clock +345600\n wait 3");
  EXPECT_EQ(CoinsHeld(), coins + 850);
  EXPECT_EQ(Event().GetLobbyState(), HalloweenLobbyState::notStart);
  EXPECT_EQ(Event().CurrentStageIndex(), 0);
  EXPECT_EQ(Event().DusterCount(), 0);

  const UserProfileService& profile = PlayerService::UserProfileService();
  EXPECT_TRUE(profile.HasOwnedAvatar(20));
  EXPECT_TRUE(profile.HasOwnedAvatar(21));
  EXPECT_TRUE(profile.HasOwnedFrame(6));
}

class HalloweenLobbyTest : public LobbyTest {
 protected:
  void SetUp() override { SeedOpenedProfile(); }

  /// At a hard level, without dusters, in a season that the player has entered and that ends in 22 hours.
  void EnterSeason() {
    PlayerHalloweenCollection season;
    season.StartEvent(options.now);
    season.IsOldUserChecked = season.IsMigratedLiveOps = season.EventStarted = season.IsShowTutorial = true;
    Seed(season);
    EnterHome(45);
    DismissPopups();
  }

  static HalloweenService& Event() { return PlayerService::HalloweenService(); }
};

TEST_F(HalloweenLobbyTest, APlayerAlreadyPastItsLevelWaitsTwoMore) {
  // The lock shows 43 + 2 = 45 for this player, and the event's modal must not open among the
  // lobby's popups.
  EnterHome(43);
  EXPECT_EQ(std::ranges::count(DismissPopups(), "modal_halloween_main"), 0);
  Drive("expect halloween/locked/label Lv.45");
  EXPECT_TRUE(PlayerService::UserProfileService().HasOwnedAvatar(20));
}

TEST_F(HalloweenLobbyTest, AHardWinsDustersShowInItsModalAndFlyToTheButton) {
  EnterSeason();
  EXPECT_FALSE(Shown("halloween/badge"));

  Drive("until play/halloween_duster 0\n tap play\n gone screen_main_menu\n wait 5");
  PlayerService::CampaignService().WinLevel();
  Drive("until modal_win\n wait 4");
  EXPECT_TRUE(Shown("modal_win/duster_reward"));
  Drive("tap modal_win/next\n until sheet_adventure/play");
  // The badge has to wait its turn: the win streak points are counted first, the popups follow,
  // and only then do the pending dusters reach the button.
  EXPECT_FALSE(Shown("halloween/badge"));
  Drive("until win_streak_points/block_raycast\n gone win_streak_points/block_raycast");
  DismissPopups();
  Drive("until halloween/badge");
  EXPECT_EQ(Event().DusterCount(), 6);
  EXPECT_EQ(Event().PendingFlyDuster(), 0);
}

TEST_F(HalloweenLobbyTest, AnEnteredSeasonCountsDownOnTheButtonInHoursBelowADay) {
  EnterSeason();
  EXPECT_FALSE(Shown("halloween/caption"));
  // At options.now the season has 22 hours left, and entering the lobby uses up a little of that,
  // so the label stands just below 22:00:00.
  EXPECT_TRUE(Shown("halloween/timer/label")->Get<Text>()->PlainText().starts_with("21:59:"));
}

TEST_F(HalloweenLobbyTest, TheOfferSellsDustersUntilTheSeasonEnds) {
  EnterSeason();
  Drive("tap sheet_adventure/halloween\n wait 1\n tap buy_duster\n until modal_halloween_offer\n wait 1");
  EXPECT_TRUE(Shown("modal_halloween_offer/timer/label")->Get<Text>()->PlainText().starts_with("21:59:"));
  Drive(R"(tap modal_halloween_offer/trick_or_treat_1/purchase
           until purchase_sheet
           tap purchase_sheet/buy
           until modal_show_rewards
           wait 2
           tap modal_show_rewards/claim
           wait 1)");
  Drive(fmt::format("expect dusters/label {}", 5 + 15));
  // 79200 seconds are 22 hours, so the season ends while both modals are open, and each has to
  // close without a tap.
  Drive("clock +79200\n gone modal_halloween_offer 3\n gone modal_halloween_main 3");
}

}  // namespace
}  // namespace zv
