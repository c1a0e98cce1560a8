/*
 * Checks how rewards are parsed, merged, written as text, drawn and booked as coins. The first two
 * tests need no running game, as they compare plain lists and strings. The two CampaignTest cases
 * drive a live game, where a reward passes through the popup or the coin balance and leaves events
 * behind. Balances and event counts build up within a test, so the order of its calls matters.
 */
#include "campaign/resources/resource_service.h"

#include <limits>

#include "campaign/campaign_test.h"
#include "campaign/resources/show_item_rewards.h"
#include "core/helpers/game_extension.h"
#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "ui/service/ui_service.h"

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
  // Hearts at quantity 24 are hours and at 501 are seconds, so the sum is 24 * 3600 + 501 = 86901
  // seconds. Boosters merge only on the same id: id 1 gives 2 + 3 = 5 and id 2 stays apart. Merged
  // items keep the place of their first appearance.
  EXPECT_EQ(ResourceService::CombineResources(rewards),
            (std::vector<ResourceItem>{{booster, 1, 5}, {unlimited_heart, 0, 86901}, {booster, 2, 1}}));
}

TEST(ResourceService, WritesQuantitiesAsRewardViewsShowThem) {
  // Hours are written as the device writes decimals.
  const std::string oneAndAHalf = fmt::format("1{}5h", GameExtension::DecimalSeparator());
  // The heart rows sit on both sides of the unit switch: 500 is still read as hours, while 501 is
  // seconds and rounds down to 8 minutes. A negative quantity gives no text.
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

// The popup that hands rewards over gives unlimited hearts their special icon; a row elsewhere shows the plain one.
TEST_F(CampaignTest, TheRewardPopupShowsUnlimitedHeartsWithTheSpecialIcon) {
  Drive("wait 1");
  UIService::ShowRewards({{unlimited_heart, 0, 24}, {heart, 0, 1}}).Forget();
  Drive("until modal_show_rewards\n wait 1");
  const auto iconOf = [this](std::string_view view) {
    return Shown(fmt::format("modal_show_rewards/rewards/{}", view))->Get<ItemReward>()->icon->GetSprite()->name;
  };
  EXPECT_EQ(iconOf("reward_0"), "special_unlimited_heart");
  EXPECT_EQ(iconOf("reward_1"), "heart");

  // The row is added under the open popup on purpose: the plain icon has to come from the
  // component's own setting, not from where it hangs.
  Node& row = Shown("modal_show_rewards")->AddChild("row");
  ShowItemRewards& plain = row.Add<ShowItemRewards>();
  plain.ShowData({{unlimited_heart, 0, 24}});
  EXPECT_EQ(plain.Views()[0]->icon->GetSprite()->name, "unlimited_heart");
  Drive("tap modal_show_rewards/claim\n gone modal_show_rewards");
}

TEST_F(CampaignTest, CoinsAreReportedByTheirOriginAndStayInRange) {
  SetRemoteConfig("opening_coin", "30");
  BootToLobby();
  ResourceService::Add(Coins(100), "level_pass");
  ResourceService::Add(Coins(10), "shop", "", ResourceFromType::iap);
  ResourceService::Add(Coins(1), "cheat", "", ResourceFromType::cheat);
  ResourceService::Add({boat_race_token, 0, 5}, "race");
  ResourceService::Sub({heart, 0, 1}, "nothing");
  // The opening 30 plus 100, 10 and 1 make 141; the token and the heart leave coins alone.
  EXPECT_EQ(CoinsHeld(), 141);
  EXPECT_EQ(Reported("earn_resource").size(), 1u);
  EXPECT_EQ(Reported("buy_resource").size(), 1u);
  EXPECT_EQ(Reported("spend_resource").size(), 0u);
  EXPECT_EQ(EventParams("ads", "virtual_resource_transaction").size(), 4u);

  // Taking 200 from 141 stops at 0, and initializing again must not hand out the opening 30 to an
  // empty purse.
  ResourceService::Sub(Coins(200), "revive");
  MoneyService::Initialize();
  EXPECT_EQ(CoinsHeld(), 0);
  constexpr int kMost = std::numeric_limits<int>::max();
  // The second item would push the sum past the int range, so the balance has to stay at the
  // maximum rather than turn negative.
  ResourceService::AddAll({Coins(kMost), Coins(5)}, "gift_code");
  EXPECT_EQ(CoinsHeld(), kMost);
}

}  // namespace
}  // namespace zv
