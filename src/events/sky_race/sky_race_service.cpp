/*
 * Connects the shared race service to the sky race's own record, config, analytics and messages.
 * Started levels are counted here through a subscription to the level-start message, and the
 * update and end reports send the counters along with the season's index and the player's rank.
 * The publish methods announce the start, the end and the completion of all stages, each with its
 * own message type.
 */
#include "events/sky_race/sky_race_service.h"

#include "analytics/firebase_tracker.h"
#include "campaign/level/campaign_messages.h"
#include "core/config/config_service.h"
#include "core/messenger/world_messenger.h"
#include "events/sky_race/sky_race_data_repository.h"
#include "playerdata/context/player_data_context.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/remote_config_param.h"

namespace zv {

// The base class works on the same repository that the tracking methods below read directly, so
// both see one record.
RaceEventDataRepository& SkyRaceService::ResolvePlayerData() const { return PlayerDataContext::SkyRaceData(); }

RaceRemoteData SkyRaceService::ResolveConfig() const {
  // Remote data and the local config are both looked up, and ChooseConfig settles which one is
  // used.
  return ChooseConfig(
      MFirebaseRemoteConfig::TryGetRemoteData<SkyRaceRemoteData>(RemoteConfigParam::SKY_RACE_REMOTE_CONFIG),
      ConfigService::Find<SkyRaceConfigData>(), "Sky Race");
}

void SkyRaceService::RegisterEvent() {
  RaceEventService::RegisterEvent();
  WorldMessenger::Sub<StartLevelMessage>(this, &SkyRaceService::HandleStartLevel);
}

void SkyRaceService::HandleStartLevel() {
  // A level started while no race is running leaves the counter alone.
  if (IsRacing()) PlayerDataContext::SkyRaceData().IncrementLevelCountPlay();
}

void SkyRaceService::TrackEventPopup(EventPopupName popupName) const {
  FirebaseTracker::LogSkyRaceEventPopup(Data().EventIndex(), popupName);
}

void SkyRaceService::TrackEventUpdate() const {
  const PlayerSkyRaceCollection& data = PlayerDataContext::SkyRaceData().PlayerData();
  // This report asks for the player's rank at the moment of the call, whereas the end report sends
  // the FinishRank stored in the record.
  FirebaseTracker::LogSkyRaceEventUpdate(data.EventIndex, data.LevelCountPlay, data.LevelCountWin,
                                         GetCurrentPlayerRank());
}

// The end of a stage is reported just as the end of the season is.
void SkyRaceService::TrackStageEnd() const { TrackEventEnd(); }

void SkyRaceService::TrackEventEnd() const {
  const PlayerSkyRaceCollection& data = PlayerDataContext::SkyRaceData().PlayerData();
  FirebaseTracker::LogSkyRaceEventEnd({.eventIndex = data.EventIndex,
                                       .userStatus = UserStatus(),
                                       .levelCountPlay = data.LevelCountPlay,
                                       .levelCountWin = data.LevelCountWin,
                                       .rankId = data.FinishRank});
}

void SkyRaceService::TrackEventStart() const { FirebaseTracker::LogSkyRaceEventStart(Data().EventIndex()); }

void SkyRaceService::PublishEventStarted() const { WorldMessenger::Pub<StartSkyRaceEventMessage>(); }

void SkyRaceService::PublishEventEnded() const { WorldMessenger::Pub<EndSkyRaceEventMessage>(); }

void SkyRaceService::PublishCompletedAllStage() const { WorldMessenger::Pub<SkyRaceCompletedAllStageMessage>(); }

}  // namespace zv
