#pragma once

#include <vector>

#include "events/framework/base_player_event_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The player's Halloween season.
struct PlayerHalloweenCollection : BasePlayerEventComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_HALLOWEEN;

  /// Counts the seasons; 0 before the first.
  int EventIndex = 0;
  bool IsShowTutorial = false;
  bool EventStarted = false;
  int DusterCount = 0;
  /// Also the index of the board in play.
  int CompletedStage = 0;
  int ClaimedStage = 0;
  /// Each is x + y * the board's width.
  std::vector<int> RevealedCells;
  /// Dusters that the lobby has not yet flown to its button.
  int PendingFlyDuster = 0;
  bool IsOldUserChecked = false;
  bool IsOldUserPending = false;
  int OldUserUnlockLevel = 0;
  bool IsStartDusterReceived = false;

  void StartEvent(DateTime start) override {
    BasePlayerEventComponent::StartEvent(start);
    ++EventIndex;
    EventStarted = IsStartDusterReceived = false;
    DusterCount = PendingFlyDuster = CompletedStage = ClaimedStage = 0;
    RevealedCells.clear();
  }

  static constexpr auto Fields = FieldsOver<BasePlayerEventComponent>(
      Field{"EventIndex", &PlayerHalloweenCollection::EventIndex}.Cloud("event_index"),
      Field{"IsShowTutorial", &PlayerHalloweenCollection::IsShowTutorial}.Cloud(EventTag::IS_SHOW_TUTORIAL),
      Field{"EventStarted", &PlayerHalloweenCollection::EventStarted}.Cloud("event_started"),
      Field{"DusterCount", &PlayerHalloweenCollection::DusterCount}.Cloud("duster_count"),
      Field{"CompletedStage", &PlayerHalloweenCollection::CompletedStage}.Cloud("completed_stage"),
      Field{"ClaimedStage", &PlayerHalloweenCollection::ClaimedStage}.Cloud("claimed_stage"),
      Field{"RevealedCells", &PlayerHalloweenCollection::RevealedCells}.Cloud("revealed_cells"),
      Field{"PendingFlyDuster", &PlayerHalloweenCollection::PendingFlyDuster}.Cloud("pending_fly_duster"),
      Field{"IsOldUserChecked", &PlayerHalloweenCollection::IsOldUserChecked}.Cloud(EventTag::IS_OLD_USER_CHECKED),
      Field{"IsOldUserPending", &PlayerHalloweenCollection::IsOldUserPending}.Cloud(EventTag::IS_OLD_USER_PENDING),
      Field{"OldUserUnlockLevel", &PlayerHalloweenCollection::OldUserUnlockLevel}.Cloud(
          EventTag::OLD_USER_UNLOCK_LEVEL),
      Field{"IsStartDusterReceived", &PlayerHalloweenCollection::IsStartDusterReceived}.Cloud("start_duster_received"));
};

}  // namespace zv
