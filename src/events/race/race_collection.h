#pragma once

#include <vector>

#include "events/framework/base_player_event_component.h"
#include "events/race/race_bot.h"
#include "events/race/race_tag.h"

namespace zv {

/// What the records of both races hold.
struct IRaceCollection : BasePlayerEventComponent {
  int CurrentStageIndex = 0;
  std::vector<RaceBot> Bots;
  bool IsShowTutorial = false;
  /// Counts the seasons; 0 before the first.
  int EventIndex = 0;
  int PlayerProgress = 0;
  /// As the race screen last showed it.
  int LastProgress = 0;
  /// 0 until the player has finished.
  int FinishRank = 0;
  bool RewardClaimed = false;
  bool StageStarted = false;
  bool StageFinished = false;
  int LobbyLastProgress = 0;
  /// The wins counted in this season.
  int TotalProcess = 0;
  /// The season's end has been reported.
  bool FireEndEvent = false;
  /// Seconds in this stage.
  float TotalPlayStage = 0;
  /// Seconds in this season.
  float TotalPlayTime = 0;
  int LobbyLastRank = 0;
  bool BannerShown = false;

  /// Leaves the last stage's result in place, so that its reward can still be claimed.
  void StartEvent(DateTime start) override {
    BasePlayerEventComponent::StartEvent(start);
    StageStarted = false;
    StageFinished = false;
    FireEndEvent = false;
    BannerShown = false;
    ++EventIndex;
  }

 protected:
  /// The field list of one race, whose own fields are stored in the middle of the shared ones.
  static constexpr auto FieldsWith(auto... own) {
    return FieldsOver<BasePlayerEventComponent>(
        Field{"CurrentStageIndex", &IRaceCollection::CurrentStageIndex}.Cloud(RaceTag::STAGE_INDEX),
        Field{"Bots", &IRaceCollection::Bots}.Cloud(RaceTag::BOTS),
        Field{"IsShowTutorial", &IRaceCollection::IsShowTutorial}.Cloud(EventTag::IS_SHOW_TUTORIAL),
        Field{"EventIndex", &IRaceCollection::EventIndex}.Cloud(RaceTag::EVENT_INDEX),
        Field{"PlayerProgress", &IRaceCollection::PlayerProgress}.Cloud(RaceTag::PLAYER_PROGRESS),
        Field{"LastProgress", &IRaceCollection::LastProgress}.Cloud(RaceTag::LAST_PROGRESS),
        Field{"FinishRank", &IRaceCollection::FinishRank}.Cloud(RaceTag::FINISH_RANK),
        Field{"RewardClaimed", &IRaceCollection::RewardClaimed}.Cloud(RaceTag::REWARD_CLAIMED),
        Field{"StageStarted", &IRaceCollection::StageStarted}.Cloud(RaceTag::STAGE_STARTED),
        Field{"StageFinished", &IRaceCollection::StageFinished}.Cloud(RaceTag::STAGE_FINISHED),
        Field{"LobbyLastProgress", &IRaceCollection::LobbyLastProgress}.Cloud(RaceTag::LOBBY_LAST_PROGRESS),
        Field{"TotalProcess", &IRaceCollection::TotalProcess}.Cloud(RaceTag::TOTAL_PROCESS),
        Field{"FireEndEvent", &IRaceCollection::FireEndEvent}.Cloud(RaceTag::FIRE_END_EVENT),
        Field{"TotalPlayStage", &IRaceCollection::TotalPlayStage}.Cloud(RaceTag::TOTAL_PLAY_STAGE),
        Field{"TotalPlayTime", &IRaceCollection::TotalPlayTime}.Cloud(RaceTag::TOTAL_PLAY_TIME),
        Field{"LobbyLastRank", &IRaceCollection::LobbyLastRank}.Cloud(RaceTag::LOBBY_LAST_RANK), own...,
        Field{"BannerShown", &IRaceCollection::BannerShown}.Cloud(RaceTag::BANNER_SHOWN));
  }
};

}  // namespace zv
