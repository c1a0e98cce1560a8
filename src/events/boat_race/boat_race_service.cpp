/*
 * Supplies the boat race's side of the shared race service: its record, its configuration, its
 * analytics calls and its messages. The stage and season logic stays in the base class, which
 * reaches these methods through virtual hooks. Each tracking method reads the record at the moment
 * of the call, so it must run before that record moves on to another stage or season.
 */
#include "events/boat_race/boat_race_service.h"

#include "analytics/firebase_tracker.h"
#include "core/config/config_service.h"
#include "core/messenger/world_messenger.h"
#include "events/boat_race/boat_race_data_repository.h"
#include "playerdata/context/player_data_context.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/remote_config_param.h"

namespace zv {

RaceEventDataRepository& BoatRaceService::ResolvePlayerData() const { return PlayerDataContext::BoatRaceData(); }

// Hands both sources, the remote data and the bundled asset, to ChooseConfig, which settles on
// one. BoatRaceRemoteData adds no fields to RaceRemoteData, so returning the base type loses
// nothing.
RaceRemoteData BoatRaceService::ResolveConfig() const {
  return ChooseConfig(
      MFirebaseRemoteConfig::TryGetRemoteData<BoatRaceRemoteData>(RemoteConfigParam::BOAT_RACE_REMOTE_CONFIG),
      ConfigService::Find<BoatRaceConfigData>(), "Boat Race");
}

void BoatRaceService::TrackEventPopup() const { FirebaseTracker::LogBoatRaceEventPopup(Data().EventIndex()); }

// Reports the current stage alone: its progress, play time and rank. The index goes out as stored,
// without the one that the screens add for display.
void BoatRaceService::TrackStageEnd() const {
  const IRaceEventDataRepository& data = Data();
  FirebaseTracker::LogBoatRaceEventStageEnd({.eventIndex = data.EventIndex(),
                                             .stageId = data.StageIndex(),
                                             .progression = data.PlayerProgress(),
                                             .finishTime = data.TotalPlayStage(),
                                             .rank = data.FinishRank()});
}

// Reports season totals, unlike TrackStageEnd, which sends the progress of a single stage.
void BoatRaceService::TrackEventEnd() const {
  const IRaceEventDataRepository& data = Data();
  FirebaseTracker::LogBoatRaceEventEnd({.eventIndex = data.EventIndex(),
                                        .stageId = data.StageIndex(),
                                        .userStatus = UserStatus(),
                                        .progression = data.TotalProcess(),
                                        .totalPlayTime = data.TotalPlayTime()});
}

void BoatRaceService::TrackEventStart() const { FirebaseTracker::LogBoatRaceEventStart(Data().EventIndex()); }

void BoatRaceService::PublishEventStarted() const { WorldMessenger::Pub<StartBoatRaceEventMessage>(); }

void BoatRaceService::PublishEventEnded() const { WorldMessenger::Pub<EndBoatRaceEventMessage>(); }

void BoatRaceService::PublishCompletedAllStage() const { WorldMessenger::Pub<BoatRaceCompletedAllStageMessage>(); }

}  // namespace zv
