/*
 * Checks how hearts are spent, grow back with the clock, become unlimited for a while and are sold
 * in the offer. The tests boot to the lobby, act on the heart service directly and move the game
 * clock forward instead of waiting. Clock moves add up within a test, so the order of the steps is
 * part of each calculation. The numbers rest on a default maximum of five and one heart every 30
 * minutes.
 */
#include <limits>

#include "campaign/hearts/heart_service.h"
#include "campaign/hearts/modal_buy_heart.h"
#include "campaign/hearts/modal_buy_heart_data.h"
#include "campaign/hearts/player_heart_collection.h"
#include "campaign/level/player_campaign_collection.h"
#include "campaign/money/money_service.h"
#include "playerdata/services/player_service.h"
#include "support/game_test.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

class HeartsTest : public GameTest {
 protected:
  void BootToLobby() {
    PlayerCampaignCollection campaign;
    campaign.CurrentLevel = 3;
    Seed(campaign);
    Drive("until screen_main_menu\n wait 1");
  }
  static HeartService& Hearts() { return PlayerService::HeartService(); }
  static void Use(int count) {
    for (int i = 0; i < count; ++i) Hearts().UseHeart();
  }
  // Reads below zero when no heart is missing, which the test of the lowered maximum uses to tell
  // full from not full.
  static double MinutesToFull() { return Hearts().GetTimeToRegenFullHeart().TotalMinutes(); }
  // Moves the clock on from where the last call left it, then runs a little over a second so that
  // the service can take note. Those extra seconds are why the times are compared with a
  // tolerance.
  int HeartsAfter(int minutes) {
    Drive(fmt::format("clock +{}\n wait 1.1", minutes * 60));
    return Hearts().GetValueHeart();
  }
  // Both callbacks write into the same list, so a test can see which one ran, how often and in
  // what order.
  void OpenOffer() {
    const ModalBuyHeartData data{.onBuyHeart = [this](BuyHeartResult result) { reports.emplace_back(NameOf(result)); },
                                 .onCacelBuy = [this] { reports.emplace_back("cancel"); }};
    Await(UIService::OpenModalAsync<ModalType::modal_buy_heart>(data));
  }

  std::vector<std::string> reports;
};

TEST_F(HeartsTest, TheyGrowBackOneAPeriod) {
  BootToLobby();
  // One more than the maximum of five: the sixth use finds nothing and must not lengthen the wait,
  // which stays at 5 x 30 = 150 minutes.
  Use(6);
  EXPECT_NEAR(MinutesToFull(), 150, 0.1);
  EXPECT_EQ(Hearts().GetTimeToAddHeart(), "30:00");
  EXPECT_EQ(HeartsAfter(29), 0);
  EXPECT_EQ(HeartsAfter(1), 1);
  // The gift makes two hearts, so three are missing and 90 minutes remain. After 65 minutes two
  // more have grown, which makes four.
  Hearts().AddHeart(1);
  EXPECT_NEAR(MinutesToFull(), 90, 0.1);
  EXPECT_EQ(HeartsAfter(65), 4);
  EXPECT_EQ(HeartsAfter(500), 5);
  // The long time spent at full earns no credit: the heart used now takes a whole period.
  Use(1);
  EXPECT_NEAR(MinutesToFull(), 30, 0.1);
}

TEST_F(HeartsTest, TheyGrowBackWhileTheGameIsClosed) {
  PlayerHeartCollection saved;
  saved.CurrentHeart = 0;
  // The saved time is the moment the hearts will be full. With 45 minutes to go, two of the five
  // are still missing, so three are there, whatever the saved count of zero says.
  saved.HeartUpdateTime = options.now + TimeSpan::FromMinutes(45);
  Seed(saved);
  BootToLobby();
  EXPECT_EQ(Hearts().GetValueHeart(), 3);
}

TEST_F(HeartsTest, UnlimitedHeartsAddUpAndSpendNothing) {
  BootToLobby();
  // Twice 600 seconds make 20 minutes. The use after 19 minutes is therefore free, and the one
  // after 20 minutes takes a heart again.
  Hearts().AddHeartInfinity(600);
  Hearts().AddHeartInfinity(600);
  HeartsAfter(19);
  Use(1);
  EXPECT_EQ(HeartsAfter(1), 5);
  Use(1);
  EXPECT_EQ(Hearts().GetValueHeart(), 4);
}

TEST_F(HeartsTest, LoweringTheMaximumKeepsTheNextHeartOnTime) {
  BootToLobby();
  // Each row starts from eight full hearts. Using 1 leaves 7, cut to 5; using 3 leaves exactly 5;
  // using 5 leaves 3, which becomes 4 only at the thirtieth minute. The row that ends short of
  // full comes last, since the others need a full start.
  for (const auto [used, left, afterAPeriod] : {std::array{1, 5, 5}, {3, 5, 5}, {5, 3, 4}}) {
    Hearts().SetExtraMaxHeart(3);
    EXPECT_EQ(Hearts().GetValueHeart(), 8);
    Use(used);
    Hearts().SetExtraMaxHeart(0);
    EXPECT_EQ(MinutesToFull() < 0, left == 5) << used;
    EXPECT_EQ(HeartsAfter(29), left) << used;
    EXPECT_EQ(HeartsAfter(1), afterAPeriod) << used;
  }
}

TEST_F(HeartsTest, OutlandishExtraSlotsStayWithinBounds) {
  BootToLobby();
  Hearts().SetExtraMaxHeart(-7);
  EXPECT_EQ(Hearts().MaxHeart(), Hearts().MaxHeartDefault());
  // The largest int would overflow if it were simply added to the default, so the extra has to be
  // capped, here at no more than 100.
  Hearts().SetExtraMaxHeart(std::numeric_limits<int>::max());
  EXPECT_GT(Hearts().MaxHeart(), Hearts().MaxHeartDefault());
  EXPECT_LE(Hearts().MaxHeart(), Hearts().MaxHeartDefault() + 100);
  EXPECT_TRUE(Hearts().IsFull());
  Use(1);
  EXPECT_EQ(Hearts().GetValueHeart(), Hearts().MaxHeart() - 1);
}

TEST_F(HeartsTest, TheOfferRefillsForCoinsAndReportsAfterTheReward) {
  BootToLobby();
  MoneyService::AddMoney(MoneyType::coin, 300);
  const int coins = MoneyService::GetMoney(MoneyType::coin);
  Use(4);
  OpenOffer();
  Drive("tap modal_buy_heart/refill\n until modal_show_rewards\n wait 2");
  // Nothing is reported while the reward popup is still up.
  EXPECT_TRUE(reports.empty());
  UIService::CloseAllModals(ContainerKey::kModalPreview);
  // The second tap on refill must neither charge again nor report again, and closing after a
  // purchase must not count as a cancel.
  Drive("gone modal_show_rewards\n tap modal_buy_heart/refill\n tap modal_buy_heart/close\n gone modal_buy_heart");
  EXPECT_EQ(reports, std::vector<std::string>{"BY_COIN"});
  EXPECT_TRUE(Hearts().IsFull());
  EXPECT_EQ(MoneyService::GetMoney(MoneyType::coin), coins - 300);
}

TEST_F(HeartsTest, WithoutCoinsTheOfferLeadsToTheShop) {
  BootToLobby();
  MoneyService::SubMoney(MoneyType::coin, MoneyService::GetMoney(MoneyType::coin));
  Use(4);
  // The pass without a pack comes first, as the unlimited hearts of the second would still be
  // running after it.
  for (const bool buysAPack : {false, true}) {
    OpenOffer();
    Drive("tap modal_buy_heart/refill\n until modal_mini_shop\n wait 1");
    // Unlimited hearts arriving while the shop is open act as the bought pack. Closing the offer
    // then reports the purchase in place of a cancel.
    if (buysAPack) Hearts().AddHeartInfinity(600);
    Drive("tap modal_mini_shop/close\n gone modal_mini_shop\n tap modal_buy_heart/close\n gone modal_buy_heart");
  }
  EXPECT_EQ(reports, (std::vector<std::string>{"cancel", "BY_IAP"}));
}

}  // namespace
}  // namespace zv
