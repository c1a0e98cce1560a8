/*
 * Draws the bots of a stage and the seconds they wait between attempts. CreateBotsForStage settles
 * how many bots of each type there are, deals out names and avatars, then rolls the first waits,
 * which need the types. A wait comes from the gap to the player, which picks a speed, and from
 * that speed's time range, scaled by campaign level.
 */
#include "events/race/race_opponents.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/random.h"

namespace zv {
namespace {

/// From the whole range as configured, before any clamping.
int DrawCount(int min, int max) {
  // One is added so that `max` itself can be drawn: 2 and 4 ask for Range(2, 5), which gives 2, 3
  // or 4. The sum is made in 64 bits, since INT32_MAX + 1 would overflow an int.
  return Random::Shared().Range(min, static_cast<int>(std::min<std::int64_t>(std::int64_t{max} + 1, INT32_MAX)));
}

}  // namespace

std::vector<std::string> RaceOpponents::BuildShuffledNamePool(const std::vector<std::string>& names,
                                                              std::size_t count) {
  std::vector<std::string> pool;
  // Without the check for no names the loop would never end. With 4 names and a count of 9 it adds
  // three copies, 12 names.
  while (!names.empty() && pool.size() < count) {
    std::vector<std::string> shuffled = names;
    Random::Shared().Shuffle(shuffled);
    pool.insert(pool.end(), shuffled.begin(), shuffled.end());
  }
  return pool;
}

std::vector<RaceBot> RaceOpponents::CreateBotsForStage(const RaceStageConfigCsv& stage, int playerProgress,
                                                       const std::vector<std::string>& names) const {
  std::vector<RaceBot> bots = GenerateBots(stage);
  AssignBotIdentities(bots, names);
  for (RaceBot& bot : bots) bot.CompleteTime = GetBotCompletionTime(bot, playerProgress, 0);
  return bots;
}

std::vector<RaceBot> RaceOpponents::GenerateBots(const RaceStageConfigCsv& stage) const {
  const int total = Clamp(_config.BotPerStage(), 0, kMaxBots);
  // Each draw is cut to the room left, and the third type takes the rest. With 10 bots and draws
  // of 7 and 5, the field is 7, 3 and 0.
  const int first = Clamp(DrawCount(stage.bot1MinCount, stage.bot1MaxCount), 0, total);
  const int second = Clamp(DrawCount(stage.bot2MinCount, stage.bot2MaxCount), 0, total - first);

  std::vector<RaceBot> bots;
  AddBots(bots, RaceBotType::bot_1, first);
  AddBots(bots, RaceBotType::bot_2, second);
  AddBots(bots, RaceBotType::bot_3, total - first - second);
  return bots;
}

void RaceOpponents::AddBots(std::vector<RaceBot>& bots, RaceBotType type, int count) {
  bots.resize(bots.size() + static_cast<std::size_t>(std::max(count, 0)), {.BotType = type});
}

void RaceOpponents::AssignBotIdentities(std::vector<RaceBot>& bots, const std::vector<std::string>& names) const {
  const std::vector<std::string> pool = BuildShuffledNamePool(names, bots.size());
  const int avatarCount = _config.AvatarCount();
  for (std::size_t i = 0; i < bots.size(); ++i) {
    if (i < pool.size()) bots[i].BotName = pool[i];
    if (avatarCount > 1) bots[i].AvatarId = Random::Shared().Range(0, avatarCount);
  }
}

RaceBotSpeedType RaceOpponents::GetBotMode(int playerProgress, int botProgress) const {
  const int lead = playerProgress - botProgress;
  const int threshold = _config.LeadLevelThreshold();
  // With a threshold of 3, a player 3 steps ahead makes the bot fast, one 3 behind makes it slow,
  // and gaps from -2 to 2 are normal.
  if (lead >= threshold) return RaceBotSpeedType::fast;
  return -lead < threshold ? RaceBotSpeedType::normal : RaceBotSpeedType::slow;
}

RaceBotSpeedConfigCsv RaceOpponents::GetSpeedConfig(RaceBotType type, RaceBotSpeedType mode) const {
  const std::vector<RaceBotConfigCsv>& bots = _config.BotConfigs();
  const auto bot = std::ranges::find(bots, type, &RaceBotConfigCsv::botType);
  if (bot == bots.end()) return {};
  const auto speed = std::ranges::find(bot->speedConfigs, mode, &RaceBotSpeedConfigCsv::speedType);
  return speed == bot->speedConfigs.end() ? RaceBotSpeedConfigCsv{} : *speed;
}

float RaceOpponents::GetLevelCoefficient() const {
  for (const RaceLevelCoefficientCsv& row : _config.LevelCoefficients()) {
    // The first matching row wins, both ends count, and a negative `maxLevel` leaves the row
    // open-ended.
    if (row.minLevel <= _campaignLevel && (row.maxLevel < 0 || row.maxLevel >= _campaignLevel)) return row.coefficient;
  }
  return 1;
}

float RaceOpponents::RollCompleteTime(const RaceBotSpeedConfigCsv& speed) const {
  return Random::Shared().Range(speed.minTime, speed.maxTime) * GetLevelCoefficient();
}

float RaceOpponents::GetBotCompletionTime(const RaceBot& bot, int playerProgress, int botProgress) const {
  return RollCompleteTime(GetSpeedConfig(bot.BotType, GetBotMode(playerProgress, botProgress)));
}

}  // namespace zv
