/*
 * Declares the sky race's remote data and config types, and the service that overrides the shared
 * race service's hooks for its token, config, analytics and messages. Those overrides are private,
 * so they are reached through the base class.
 */
#pragma once

#include "events/race/race_event_service.h"
#include "events/sky_race/sky_race_messages.h"

namespace zv {

// Declared with its underlying type, which makes it complete enough to pass by value without
// including the header that lists its values.
enum class EventPopupName : int;

// Adds no fields; the separate type is what the remote config lookup is keyed on in ResolveConfig.
struct SkyRaceRemoteData final : RaceRemoteData {};

struct SkyRaceConfigData : RaceConfigData {
  static constexpr std::string_view kAssetKey = "SkyRace.Data.SkyRaceConfigData";
};

/// The sky race, which also counts the levels started and won during it.
class SkyRaceService final : public RaceEventService {
 public:
  LiveOpsEventType EventType() const override { return LiveOpsEventType::sky_race; }
  void TrackEventPopup(EventPopupName popupName) const;

 private:
  ResourceType ResourceTypeToken() const override { return ResourceType::sky_race_token; }
  RaceEventDataRepository& ResolvePlayerData() const override;
  RaceRemoteData ResolveConfig() const override;
  std::string_view EarnSourceName() const override { return "sky_race"; }
  std::string_view LogPrefix() const override { return "[Event Sky Race]"; }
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
