#pragma once

#include "events/race/race_event_service.h"
#include "events/sky_race/sky_race_messages.h"

namespace zv {

enum class EventPopupName : int;

struct SkyRaceConfigData : RaceConfigData {
  static constexpr std::string_view kAssetKey = "SkyRace.Data.SkyRaceConfigData";
};

/// The sky race, which also counts the levels started and won during it.
class SkyRaceService final : public RaceEventService {
 public:
  SkyRaceService();

  LiveOpsEventType EventType() const override { return LiveOpsEventType::sky_race; }
  void TrackEventPopup(EventPopupName popupName) const;

 private:
  RaceEventDataRepository& Repository() const override;
  const RaceConfigData* LocalConfig() const override;
  void RegisterEvent() override;
  void HandleStartLevel();
  void TrackEventUpdate() const override;
  void TrackEventStart() const override;
  void TrackStageEnd() const override;
  void TrackEventEnd() const override;
  void PublishEventStarted() const override;
  void PublishEventEnded() const override;
  void PublishCompletedAllStage() const override;
};

}  // namespace zv
