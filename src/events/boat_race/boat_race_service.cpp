#include "events/boat_race/boat_race_service.h"

#include "analytics/firebase_tracker.h"
#include "core/config/config_service.h"
#include "core/messenger/world_messenger.h"
#include "events/boat_race/boat_race_data_repository.h"
#include "playerdata/context/player_data_context.h"
#include "remoteconfig/remote_config_param.h"

namespace zv {

BoatRaceService::BoatRaceService()
    : RaceEventService({.token = ResourceType::boat_race_token,
                        .earnSourceName = "boat_race",
                        .displayName = "Boat Race",
                        .remoteKey = RemoteConfigParam::BOAT_RACE_REMOTE_CONFIG}) {}

RaceEventDataRepository& BoatRaceService::Repository() const { return PlayerDataContext::BoatRaceData(); }

const RaceConfigData* BoatRaceService::LocalConfig() const { return ConfigService::Find<BoatRaceConfigData>(); }

void BoatRaceService::TrackEventPopup() const { FirebaseTracker::LogBoatRaceEventPopup(Data().EventIndex); }

void BoatRaceService::TrackStageEnd() const {
  const RaceCollection& data = Data();
  FirebaseTracker::LogBoatRaceEventStageEnd({.eventIndex = data.EventIndex,
                                             .stageId = data.CurrentStageIndex,
                                             .progression = data.PlayerProgress,
                                             .finishTime = data.TotalPlayStage,
                                             .rank = data.FinishRank});
}

void BoatRaceService::TrackEventEnd() const {
  const RaceCollection& data = Data();
  FirebaseTracker::LogBoatRaceEventEnd({.eventIndex = data.EventIndex,
                                        .stageId = data.CurrentStageIndex,
                                        .userStatus = UserStatus(),
                                        .progression = data.TotalProcess,
                                        .totalPlayTime = data.TotalPlayTime});
}

void BoatRaceService::TrackEventStart() const { FirebaseTracker::LogBoatRaceEventStart(Data().EventIndex); }

void BoatRaceService::PublishEventStarted() const { WorldMessenger::Pub<StartBoatRaceEventMessage>(); }

void BoatRaceService::PublishEventEnded() const { WorldMessenger::Pub<EndBoatRaceEventMessage>(); }

void BoatRaceService::PublishCompletedAllStage() const { WorldMessenger::Pub<BoatRaceCompletedAllStageMessage>(); }

}  // namespace zv
