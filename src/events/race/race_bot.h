#pragma once

#include <string>

#include "engine/serial/field.h"
#include "engine/values/enum.h"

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

  static constexpr auto Fields = std::tuple{Field{"BotType", &RaceBot::BotType}.Cloud("bot_type"),
                                            Field{"Progress", &RaceBot::Progress}.Cloud("progress"),
                                            Field{"Counter", &RaceBot::Counter}.Cloud("counter"),
                                            Field{"CompleteTime", &RaceBot::CompleteTime}.Cloud("complete_time"),
                                            Field{"BotName", &RaceBot::BotName}.Cloud("bot_name"),
                                            Field{"AvatarId", &RaceBot::AvatarId}.Cloud("avatar_id"),
                                            Field{"LastProgress", &RaceBot::LastProgress}.Cloud("last_progress"),
                                            Field{"FinishRank", &RaceBot::FinishRank}.Cloud("finish_rank")};
};

}  // namespace zv
