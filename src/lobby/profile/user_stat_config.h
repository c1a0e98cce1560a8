#pragma once

#include "engine/serial/field.h"
#include "engine/values/enum.h"
#include "engine/values/ordered_map.h"

namespace zv {

ZV_ENUM(UserStatType, FirstTryWin = 0, MaxWinStreak = 1, CurrentWinStreak = 2, NumberFinishedBoatRace = 3);

/// The remote record that hides statistics from the profile.
struct UserStatConfig {
  OrderedMap<UserStatType, bool> enableStat;

  bool IsStatEnabled(UserStatType type) const { return enableStat.ValueOr(type, true); }

  static constexpr auto Fields = std::tuple{Field{"enableStat", &UserStatConfig::enableStat}};
};

}  // namespace zv
