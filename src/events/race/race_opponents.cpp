#include "events/race/race_opponents.h"

#include <algorithm>

#include "engine/base/random.h"

namespace zv {
namespace {

int DrawCount(int min, int max) { return Random::Shared().Range(min, std::min(max, RaceOpponents::kMaxBots) + 1); }

std::vector<std::string> BuildShuffledNamePool(const std::vector<std::string>& names, std::size_t count) {
  std::vector<std::string> pool;
  while (!names.empty() && pool.size() < count) {
    std::vector<std::string> shuffled = names;
    Random::Shared().Shuffle(shuffled);
    pool.insert(pool.end(), shuffled.begin(), shuffled.end());
  }
  return pool;
}

}  // namespace

std::vector<RaceBot> RaceOpponents::CreateBotsForStage(const RaceStageConfigCsv& stage,
                                                       const std::vector<std::string>& names) const {
  std::vector<RaceBot> bots = GenerateBots(stage);
  AssignBotIdentities(bots, names);
  for (RaceBot& bot : bots) bot.CompleteTime = RollCompleteTime(GetSpeedConfig(bot.BotType, GetBotMode(0, 0)));
  return bots;
}

std::vector<RaceBot> RaceOpponents::GenerateBots(const RaceStageConfigCsv& stage) const {
  const int total = Clamp(_config.commonConfigData.botPerStage, 0, kMaxBots);
  const int first = Clamp(DrawCount(stage.bot1MinCount, stage.bot1MaxCount), 0, total);
  const int second = Clamp(DrawCount(stage.bot2MinCount, stage.bot2MaxCount), 0, total - first);

  std::vector<RaceBot> bots;
  bots.resize(first, {.BotType = RaceBotType::bot_1});
  bots.resize(first + second, {.BotType = RaceBotType::bot_2});
  bots.resize(total, {.BotType = RaceBotType::bot_3});
  return bots;
}

void RaceOpponents::AssignBotIdentities(std::vector<RaceBot>& bots, const std::vector<std::string>& names) const {
  const std::vector<std::string> pool = BuildShuffledNamePool(names, bots.size());
  const int avatarCount = _config.commonConfigData.avatarCount;
  for (std::size_t i = 0; i < bots.size(); ++i) {
    if (i < pool.size()) bots[i].BotName = pool[i];
    if (avatarCount > 1) bots[i].AvatarId = Random::Shared().Range(0, avatarCount);
  }
}

RaceBotSpeedType RaceOpponents::GetBotMode(int playerProgress, int botProgress) const {
  const int lead = playerProgress - botProgress;
  const int threshold = _config.commonConfigData.leadLevelThreshold;
  if (lead >= threshold) return RaceBotSpeedType::fast;
  return -lead < threshold ? RaceBotSpeedType::normal : RaceBotSpeedType::slow;
}

RaceBotSpeedConfigCsv RaceOpponents::GetSpeedConfig(RaceBotType type, RaceBotSpeedType mode) const {
  const auto bot = std::ranges::find(_config.botConfigs, type, &RaceBotConfigCsv::botType);
  if (bot == _config.botConfigs.end()) return {};
  const auto speed = std::ranges::find(bot->speedConfigs, mode, &RaceBotSpeedConfigCsv::speedType);
  return speed == bot->speedConfigs.end() ? RaceBotSpeedConfigCsv{} : *speed;
}

float RaceOpponents::GetLevelCoefficient() const {
  for (const RaceLevelCoefficientCsv& row : _config.levelCoefficients) {
    if (row.minLevel <= _campaignLevel && (row.maxLevel < 0 || row.maxLevel >= _campaignLevel)) return row.coefficient;
  }
  return 1;
}

float RaceOpponents::RollCompleteTime(const RaceBotSpeedConfigCsv& speed) const {
  return Random::Shared().Range(speed.minTime, speed.maxTime) * GetLevelCoefficient();
}

}  // namespace zv
