#include "campaign/resources/resource_service.h"

#include <limits>

#include "campaign/campaign_test.h"
#include "core/helpers/game_extension.h"

namespace zv {
namespace {

using enum ResourceType;

TEST(ResourceService, MergesLikeItemsAndLeavesChestsOut) {
  const auto rewards = ResourceService::GetRewardFromCsv({{booster, 1, 2},
                                                          {unlimited_heart, 0, 24},
                                                          {chest_display, 1, 1},
                                                          {booster, 2, 1},
                                                          {booster, 1, 3},
                                                          {unlimited_heart, 0, 501}});
  EXPECT_EQ(ResourceService::CombineResources(rewards),
            (std::vector<ResourceItem>{{booster, 1, 5}, {unlimited_heart, 0, 86901}, {booster, 2, 1}}));
}

TEST(ResourceService, WritesQuantitiesAsRewardViewsShowThem) {
  // Hours are written as the device writes decimals.
  const std::string oneAndAHalf = fmt::format("1{}5h", GameExtension::DecimalSeparator());
  const std::vector<std::pair<ResourceItem, std::string>> cases{{{unlimited_heart, 0, 24}, "24h"},
                                                                {{unlimited_heart, 0, 500}, "500h"},
                                                                {{unlimited_heart, 0, 501}, "8m"},
                                                                {{unlimited_heart, 0, 3600}, "1h"},
                                                                {{unlimited_heart, 0, 5400}, oneAndAHalf},
                                                                {{unlimited_heart, 0, 7200}, "2h"},
                                                                {{money, 0, 12345}, "12.345"},
                                                                {{booster, 1, -1}, ""}};
  for (const auto& [item, text] : cases) EXPECT_EQ(ResourceService::GetResourceValue(item), text) << item.Quantity;
}

TEST_F(CampaignTest, CoinsAreReportedByTheirOriginAndStayInRange) {
  SetRemoteConfig("opening_coin", "30");
  BootToLobby();
  ResourceService::Add(Coins(100), "level_pass");
  ResourceService::Add(Coins(10), "shop", "", ResourceFromType::iap);
  ResourceService::Add(Coins(1), "cheat", "", ResourceFromType::cheat);
  ResourceService::Add({boat_race_token, 0, 5}, "race");
  ResourceService::Sub({heart, 0, 1}, "nothing");
  EXPECT_EQ(CoinsHeld(), 141);
  EXPECT_EQ(Reported("earn_resource").size(), 1u);
  EXPECT_EQ(Reported("buy_resource").size(), 1u);
  EXPECT_EQ(Reported("spend_resource").size(), 0u);
  EXPECT_EQ(EventParams("ads", "virtual_resource_transaction").size(), 4u);

  ResourceService::Sub(Coins(200), "revive");
  MoneyService::Initialize();
  EXPECT_EQ(CoinsHeld(), 0);
  constexpr int kMost = std::numeric_limits<int>::max();
  ResourceService::AddAll({Coins(kMost), Coins(5)}, "gift_code");
  EXPECT_EQ(CoinsHeld(), kMost);
}

}  // namespace
}  // namespace zv
