/*
 * Declares the boat race as one kind of race event, with configuration types of its own. The
 * service overrides only what differs between races.
 */
#pragma once

#include "events/boat_race/boat_race_messages.h"
#include "events/race/race_event_service.h"

namespace zv {

// Adds nothing to its base; the separate type is what the remote lookup is asked for.
struct BoatRaceRemoteData final : RaceRemoteData {};

// ConfigService::Find is given only this type, so the asset's key travels with it.
struct BoatRaceConfigData : RaceConfigData {
  static constexpr std::string_view kAssetKey = "BoatRace.Data.BoatRaceConfigData";
};

/// The boat race, whose stages follow one another.
class BoatRaceService final : public RaceEventService {
 public:
  LiveOpsEventType EventType() const override { return LiveOpsEventType::boat_race; }
  // Public and not an override, because the banner calls it directly; the other tracking methods
  // are reached through the base class.
  void TrackEventPopup() const;

 private:
  ResourceType ResourceTypeToken() const override { return ResourceType::boat_race_token; }
  RaceEventDataRepository& ResolvePlayerData() const override;
  RaceRemoteData ResolveConfig() const override;
  std::string_view EarnSourceName() const override { return "boat_race"; }
  std::string_view LogPrefix() const override { return "[Event Boat Race]"; }
  void TrackEventStart() const override;
  void TrackStageEnd() const override;
  void TrackEventEnd() const override;
  void PublishEventStarted() const override;
  void PublishEventEnded() const override;
  void PublishCompletedAllStage() const override;
};

}  // namespace zv
