#include "campaign/campaign_test.h"
#include "campaign/resources/resource_service.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

class LoseFlowTest : public CampaignTest {
 protected:
  LoseFlowTest() { SetRemoteConfig("opening_coin", "600"); }

  void SetTiers(std::string_view tiers) {
    SetRemoteConfig("revive_remote_config",
                    fmt::format(R"({{"reviveConfigDatas": [{}], "pricePerLevelUpStream": 50}})", tiers));
  }
  void Choose(std::string_view button) {
    Drive(fmt::format("tap activity_time_up/{}\n gone activity_time_up", button));
  }
  void Decline() {
    Drive("tap activity_time_up/close\n until lose_heart 1\n wait 0.6");
    Choose("close");
    Drive("until modal_lose\n wait 1");
  }
  void ShowPackReward() {
    UIService::ShowReward(Coins(1), {.pubEventAfterClose = true});
    Drive("until modal_show_rewards\n wait 1\n tap modal_show_rewards/claim\n wait 2");
  }
};

TEST_F(LoseFlowTest, RevivesGetDearerAndDecliningCostsOneHeartThatGrowsBack) {
  SetTiers(R"({"price": 100, "value": 2}, {"price": 200, "value": 4})");
  PlayLevel(3);
  const int hearts = HeartsHeld();
  const int capacity = Path().Capacity();
  for (const int price : {100, 200, 250}) {
    const int coins = CoinsHeld();
    Jam();
    Drive(fmt::format("expect activity_time_up/buy/price {}", price));
    Choose("buy");
    EXPECT_EQ(coins - CoinsHeld(), price);
  }
  EXPECT_EQ(Path().Capacity(), capacity + 10);

  Jam();
  Drive("tap activity_time_up/buy\n until modal_mini_shop\n wait 1\n tap modal_mini_shop/close\n gone modal_mini_shop");
  EXPECT_EQ(CoinsHeld(), 50);
  Decline();
  Drive("tap modal_lose/close\n gone game_play_screen");
  EXPECT_EQ(HeartsHeld(), hearts - 1);
  EXPECT_EQ(Reported("level_end").size(), 1u);
  Drive("clock +1800\n wait 2");
  EXPECT_EQ(HeartsHeld(), hearts);
}

TEST_F(LoseFlowTest, AHolderReviveAddsCapacityOnceNoHolderIsLeft) {
  SetTiers(R"({"coinReviveType": 1, "adsReviveType": 1, "price": 10, "value": 2})");
  PlayLevel(14, Farm({Pen("RRRRBBBB"), Pen("BBBBRRRR"), Pen(), ExtraPen()}));
  const int capacity = Path().Capacity();
  ASSERT_TRUE(Board().HasDeferredExtraHolders());
  Jam();
  Choose("buy");
  EXPECT_FALSE(Board().HasDeferredExtraHolders());
  EXPECT_EQ(Path().Capacity(), capacity);
  for (const char* button : {"buy", "ad"}) {
    Jam();
    Choose(button);
  }
  EXPECT_EQ(Path().Capacity(), capacity + 4);
}

TEST_F(LoseFlowTest, APackRevivesOnceAndALaterRewardNotAtAll) {
  SetTiers(R"({"adsReviveType": -1, "price": 10, "value": 2})");
  PlayLevel(3);
  Jam();
  EXPECT_FALSE(Shown("activity_time_up/ad"));
  ShowPackReward();
  EXPECT_FALSE(Shown("activity_time_up"));
  ShowPackReward();
  EXPECT_EQ(Campaign().ReviveCount(), 1);
  EXPECT_TRUE(Campaign().IsPlaying());
}

TEST_F(LoseFlowTest, TheLastHeartTurnsRetryIntoARefill) {
  SetTiers("");
  PlayLevel(3);
  for (int spare = HeartsHeld() - 1; spare > 0; --spare) PlayerService::HeartService().UseHeart();
  Jam();
  Decline();
  EXPECT_FALSE(Shown("modal_lose/retry"));
  ResourceService::Add(Coins(5000), "test");
  Drive("tap modal_lose/refill\n gone modal_lose\n wait 3");
  EXPECT_EQ(HeartsHeld(), PlayerService::HeartService().MaxHeart());
  EXPECT_TRUE(Campaign().IsPlaying());
}

}  // namespace
}  // namespace zv
