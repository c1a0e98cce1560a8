#pragma once

#include <string>

#include "engine/serial/field.h"
#include "engine/values/enum.h"
#include "events/race/race_tag.h"

namespace zv {

/// An opponent's pace.
ZV_ENUM(RaceBotType, bot_1, bot_2, bot_3);

/// A simulated opponent in the current stage of a race.
struct RaceBot {
  RaceBotType BotType = RaceBotType::bot_1;
  int Progress = 0;
  /// Seconds since its last attempt.
  float Counter = 0;
  /// Seconds from its last attempt to the next.
  float CompleteTime = 0;
  std::string BotName;
  int AvatarId = 0;
  /// As the race screen last showed it.
  int LastProgress = 0;
  /// 0 until it has finished.
  int FinishRank = 0;

  static constexpr auto Fields = std::tuple{Field{"BotType", &RaceBot::BotType}.Cloud(RaceTag::BOT_TYPE),
                                            Field{"Progress", &RaceBot::Progress}.Cloud(RaceTag::PROGRESS),
                                            Field{"Counter", &RaceBot::Counter}.Cloud(RaceTag::COUNTER),
                                            Field{"CompleteTime", &RaceBot::CompleteTime}.Cloud(RaceTag::COMPLETE_TIME),
                                            Field{"BotName", &RaceBot::BotName}.Cloud(RaceTag::BOT_NAME),
                                            Field{"AvatarId", &RaceBot::AvatarId}.Cloud(RaceTag::AVATAR_ID),
                                            Field{"LastProgress", &RaceBot::LastProgress}.Cloud(RaceTag::LAST_PROGRESS),
                                            Field{"FinishRank", &RaceBot::FinishRank}.Cloud(RaceTag::FINISH_RANK)};
};

}  // namespace zv
