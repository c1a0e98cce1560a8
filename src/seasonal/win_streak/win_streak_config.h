#pragma once

#include <optional>
#include <vector>

#include "core/types/resource_item.h"

namespace zv {

struct WinStreakCommonConfigCsv {
  /// Seconds. Only a season from before the schedule goes by them.
  int duration = 0;
  int nextLoopDuration = 0;
  /// Negative for an event that is switched off.
  int levelUnlock = 0;

  static constexpr auto Fields =
      std::tuple{Field{"duration", &WinStreakCommonConfigCsv::duration}.AtLeast(1),
                 Field{"nextLoopDuration", &WinStreakCommonConfigCsv::nextLoopDuration}.AtLeast(0),
                 Field{"levelUnlock", &WinStreakCommonConfigCsv::levelUnlock}};
};

struct WinStreakRewardConfigCsv {
  /// The points that it costs.
  int pointRequire = 0;
  /// Several rewards are headed by a chest to stand for them.
  std::vector<ResourceItemCsv> reward;

  /// What the screens show for the row.
  std::optional<ResourceItem> ShownReward() const {
    return reward.empty() ? std::nullopt : std::optional(reward.front().ToResourceItem());
  }

  static constexpr auto Fields = std::tuple{Field{"pointRequire", &WinStreakRewardConfigCsv::pointRequire}.AtLeast(0),
                                            Field{"reward", &WinStreakRewardConfigCsv::reward}};
};

struct WinStreakPointConfigCsv {
  /// The step of the streak, from 1. The rules go by the row's position.
  int consecutiveWin = 0;
  int point = 0;

  static constexpr auto Fields = std::tuple{Field{"consecutiveWin", &WinStreakPointConfigCsv::consecutiveWin},
                                            Field{"point", &WinStreakPointConfigCsv::point}.AtLeast(0)};
};

/// The configuration that the event runs on, and its remote record.
struct WinStreakRemoteData {
  WinStreakCommonConfigCsv commonConfigData;
  std::vector<WinStreakRewardConfigCsv> rewardConfigs;
  std::vector<WinStreakPointConfigCsv> pointConfigs;

  int EventDuration() const { return commonConfigData.duration; }
  int LevelUnlock() const { return commonConfigData.levelUnlock; }

  static constexpr auto Fields = std::tuple{Field{"commonConfigData", &WinStreakRemoteData::commonConfigData},
                                            Field{"rewardConfigs", &WinStreakRemoteData::rewardConfigs},
                                            Field{"pointConfigs", &WinStreakRemoteData::pointConfigs}};
};

/// The packaged configuration, of the same shape.
struct WinStreakConfigData : WinStreakRemoteData {
  static constexpr std::string_view kAssetKey = "WinStreak.Data.WinStreakConfigData";

  WinStreakRemoteData ToRemoteData() const { return *this; }

  static constexpr auto Fields = FieldsOver<WinStreakRemoteData>();
};

}  // namespace zv
