#pragma once

#include "events/boat_race/boat_race_messages.h"
#include "events/race/race_event_service.h"

namespace zv {

struct BoatRaceConfigData : RaceConfigData {
  static constexpr std::string_view kAssetKey = "BoatRace.Data.BoatRaceConfigData";
};

/// The boat race, whose stages follow one another.
class BoatRaceService final : public RaceEventService {
 public:
  BoatRaceService();

  LiveOpsEventType EventType() const override { return LiveOpsEventType::boat_race; }
  void TrackEventPopup() const;

 private:
  RaceEventDataRepository& Repository() const override;
  const RaceConfigData* LocalConfig() const override;
  void TrackEventStart() const override;
  void TrackStageEnd() const override;
  void TrackEventEnd() const override;
  void PublishEventStarted() const override;
  void PublishEventEnded() const override;
  void PublishCompletedAllStage() const override;
};

}  // namespace zv
