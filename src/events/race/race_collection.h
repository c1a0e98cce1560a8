#pragma once

#include <vector>

#include "events/framework/base_player_event_component.h"
#include "events/race/race_bot.h"

namespace zv {

/// What the records of both races hold.
struct RaceCollection : BasePlayerEventComponent {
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
        Field{"CurrentStageIndex", &RaceCollection::CurrentStageIndex}.Cloud("stage_index"),
        Field{"Bots", &RaceCollection::Bots}.Cloud("bots"),
        Field{"IsShowTutorial", &RaceCollection::IsShowTutorial}.Cloud("is_show_tutorial"),
        Field{"EventIndex", &RaceCollection::EventIndex}.Cloud("event_index"),
        Field{"PlayerProgress", &RaceCollection::PlayerProgress}.Cloud("player_progress"),
        Field{"LastProgress", &RaceCollection::LastProgress}.Cloud("last_progress"),
        Field{"FinishRank", &RaceCollection::FinishRank}.Cloud("finish_rank"),
        Field{"RewardClaimed", &RaceCollection::RewardClaimed}.Cloud("reward_claimed"),
        Field{"StageStarted", &RaceCollection::StageStarted}.Cloud("stage_started"),
        Field{"StageFinished", &RaceCollection::StageFinished}.Cloud("stage_finished"),
        Field{"LobbyLastProgress", &RaceCollection::LobbyLastProgress}.Cloud("lobby_last_progress"),
        Field{"TotalProcess", &RaceCollection::TotalProcess}.Cloud("total_process"),
        Field{"FireEndEvent", &RaceCollection::FireEndEvent}.Cloud("fire_end_event"),
        Field{"TotalPlayStage", &RaceCollection::TotalPlayStage}.Cloud("total_play_stage"),
        Field{"TotalPlayTime", &RaceCollection::TotalPlayTime}.Cloud("total_play_time"),
        Field{"LobbyLastRank", &RaceCollection::LobbyLastRank}.Cloud("lobby_last_rank"), own...,
        Field{"BannerShown", &RaceCollection::BannerShown}.Cloud("banner_shown"));
  }
};

}  // namespace zv
