/*
 * Checks how RaceOpponents fills a stage with bots and how fast they race. Counts, types and names
 * come from CreateBotsForStage, the pace from GetBotMode and RollCompleteTime. Where the outcome
 * is random, the tests pin it with equal bounds or by replaying the shared generator from the same
 * seed.
 */
#include "events/race/race_opponents.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/random.h"

namespace zv {
namespace {

TEST(RaceOpponents, FillsTheFieldByTypeAndRepeatsNoNameWhileTheyLast) {
  RaceRemoteData config;
  config.commonConfigData = {.botPerStage = 5, .avatarCount = 1};
  // Equal minimum and maximum leave nothing to chance, so the counts are exactly those passed in.
  const auto draw = [&config](int first, int second) {
    return RaceOpponents(config, 1).CreateBotsForStage(
        {.bot1MinCount = first, .bot1MaxCount = first, .bot2MinCount = second, .bot2MaxCount = second}, 0,
        {"a", "b", "c"});
  };
  const auto typesOf = [](const std::vector<RaceBot>& bots) {
    std::string types;
    // The last character of a name such as bot_1 stands for the type, giving strings like 12233.
    for (const RaceBot& bot : bots) types += NameOf(bot.BotType).back();
    return types;
  };
  // The first type is served first: 4 of 5 places are taken, so the 3 asked of the second type
  // shrink to 1.
  EXPECT_EQ(typesOf(draw(4, 3)), "11112");
  // Places left over by the first two types go to the third; below, a negative count is taken as
  // none.
  EXPECT_EQ(typesOf(draw(1, 2)), "12233");
  EXPECT_EQ(typesOf(draw(-2, 0)), "33333");

  const auto bots = draw(0, 0);
  // Three names serve five bots: the first three are distinct, and even on the second round
  // neighbours differ.
  EXPECT_EQ((std::set{bots[0].BotName, bots[1].BotName, bots[2].BotName}.size()), 3u);
  EXPECT_NE(bots[3].BotName, bots[4].BotName);

  config.commonConfigData.botPerStage = -1;
  EXPECT_TRUE(draw(1, 1).empty());
  config.commonConfigData.botPerStage = 2'000'000'000;
  EXPECT_EQ(std::ssize(draw(1, 1)), RaceOpponents::kMaxBots);
}

TEST(RaceOpponents, EachCountIsDrawnFromItsWholeRangeBeforeItIsClamped) {
  RaceRemoteData config;
  config.commonConfigData = {.botPerStage = 5, .avatarCount = 1};
  const RaceStageConfigCsv stage{.bot1MinCount = 0, .bot1MaxCount = 150, .bot2MinCount = 0, .bot2MaxCount = 150};
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random::SeedAll(seed);
    // Repeats the expected draws by hand, in the same order. Range excludes its upper bound, so
    // 151 covers 0 to 150. A draw of 100 becomes 5 and leaves no place for the second type;
    // drawing from 0 to 5 instead would give other counts.
    const int first = std::min(Random::Shared().Range(0, 151), 5);
    const int second = std::min(Random::Shared().Range(0, 151), 5 - first);
    // Winds the generator back, so that CreateBotsForStage gets the same numbers as the two draws
    // above.
    Random::SeedAll(seed);
    const std::vector<RaceBot> bots = RaceOpponents(config, 1).CreateBotsForStage(stage, 0, {});
    ASSERT_EQ(bots.size(), 5u);
    EXPECT_EQ(std::ranges::count(bots, RaceBotType::bot_1, &RaceBot::BotType), first) << seed;
    EXPECT_EQ(std::ranges::count(bots, RaceBotType::bot_2, &RaceBot::BotType), second) << seed;
  }
  // Adding 1 to this maximum to include it would overflow a 32-bit int.
  const RaceStageConfigCsv widest{.bot1MinCount = 0, .bot1MaxCount = INT32_MAX};
  EXPECT_EQ(RaceOpponents(config, 1).CreateBotsForStage(widest, 0, {}).size(), 5u);
}

TEST(RaceOpponents, PaceFollowsTheLeadAndTheCampaignLevel) {
  RaceRemoteData config;
  config.commonConfigData.leadLevelThreshold = 2;
  config.levelCoefficients = {{2, 10, 0.5f}, {11, -1, 1.5f}};

  const RaceOpponents opponents(config, 1);
  // The difference decides: +2 reaches the threshold and is fast, -2 is slow, and +1 or -1 stays
  // normal.
  EXPECT_EQ(opponents.GetBotMode(5, 3), RaceBotSpeedType::fast);
  EXPECT_EQ(opponents.GetBotMode(4, 3), RaceBotSpeedType::normal);
  EXPECT_EQ(opponents.GetBotMode(4, 5), RaceBotSpeedType::normal);
  EXPECT_EQ(opponents.GetBotMode(3, 5), RaceBotSpeedType::slow);
  // Level 1 is in no row and keeps the 10 seconds, level 10 is the last with the factor 0.5, and
  // level 500 falls in the row whose end of -1 means no limit.
  for (const auto& [level, seconds] : {std::pair{1, 10.0f}, {10, 5.0f}, {500, 15.0f}}) {
    EXPECT_FLOAT_EQ(RaceOpponents(config, level).RollCompleteTime({.minTime = 10, .maxTime = 10}), seconds);
  }
}

}  // namespace
}  // namespace zv
