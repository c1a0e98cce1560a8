#pragma once

#include <vector>

#include "core/types/resource_item.h"
#include "events/framework/event_config.h"

namespace zv {

struct BalloonRiseCommonConfigCsv {
  /// Negative for an event that is switched off.
  int levelUnlock = 0;
  /// Seconds. Only a season from before the schedule goes by them.
  int duration = 0;
  int interval = 0;

  static constexpr auto Fields = std::tuple{Field{"levelUnlock", &BalloonRiseCommonConfigCsv::levelUnlock},
                                            Field{"duration", &BalloonRiseCommonConfigCsv::duration}.AtLeast(1),
                                            Field{"interval", &BalloonRiseCommonConfigCsv::interval}.AtLeast(0)};
};

struct BalloonRiseMilestoneConfigCsv {
  /// Steps in a row, from the milestone before.
  int winRequire = 0;
  std::vector<ResourceItemCsv> reward;

  static constexpr auto Fields = std::tuple{Field{"winRequire", &BalloonRiseMilestoneConfigCsv::winRequire}.AtLeast(0),
                                            Field{"reward", &BalloonRiseMilestoneConfigCsv::reward}};
};

/// The configuration that the event runs on, and its remote record.
struct BalloonRiseRemoteData : IEventConfig {
  BalloonRiseCommonConfigCsv commonConfigData;
  std::vector<BalloonRiseMilestoneConfigCsv> milestoneConfigs;

  int LevelUnlock() const override { return commonConfigData.levelUnlock; }
  int EventDuration() const override { return commonConfigData.duration; }
  int Interval() const override { return commonConfigData.interval; }

  static constexpr auto Fields = std::tuple{Field{"commonConfigData", &BalloonRiseRemoteData::commonConfigData},
                                            Field{"milestoneConfigs", &BalloonRiseRemoteData::milestoneConfigs}};
};

/// The packaged configuration, of the same shape.
struct BalloonRiseConfigData : BalloonRiseRemoteData {
  static constexpr std::string_view kAssetKey = "BalloonRise.Data.BalloonRiseConfigData";

  BalloonRiseRemoteData ToRemoteData() const { return *this; }

  static constexpr auto Fields = FieldsOver<BalloonRiseRemoteData>();
};

}  // namespace zv
