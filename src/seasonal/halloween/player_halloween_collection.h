/*
 * Holds the player's saved progress in the candy hunt, together with the table that ties each
 * saved member to its cloud key. Play within a season builds on the counters, and StartEvent sets
 * them back to nothing when the next one opens. A new member must be listed in Fields to be part
 * of that table, and one that belongs to a single season must also be reset in StartEvent.
 */
#pragma once

#include <string_view>
#include <vector>

#include "events/framework/base_player_event_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The cloud keys of the Halloween record's own fields.
struct HalloweenTag {
  // These strings name stored values, so changing one means that what was saved under the old key
  // is no longer found.
  static constexpr std::string_view EVENT_INDEX = "event_index";
  static constexpr std::string_view EVENT_STARTED = "event_started";
  static constexpr std::string_view DUSTER_COUNT = "duster_count";
  static constexpr std::string_view COMPLETED_STAGE = "completed_stage";
  static constexpr std::string_view CLAIMED_STAGE = "claimed_stage";
  static constexpr std::string_view REVEALED_CELLS = "revealed_cells";
  static constexpr std::string_view PENDING_FLY_DUSTER = "pending_fly_duster";
  static constexpr std::string_view START_DUSTER_RECEIVED = "start_duster_received";
};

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
  // A count is enough because claiming a stage takes the earlier chests too. With CompletedStage
  // at 3 and ClaimedStage at 1, the chests of stages 2 and 3 are waiting.
  int ClaimedStage = 0;
  /// Each is x + y * the board's width.
  std::vector<int> RevealedCells;
  /// Dusters that the lobby has not yet flown to its button.
  int PendingFlyDuster = 0;
  bool IsOldUserChecked = false;
  bool IsOldUserPending = false;
  int OldUserUnlockLevel = 0;
  bool IsStartDusterReceived = false;

  // The tutorial and old-user members are not touched by the lines below, while EventIndex goes up
  // by one rather than back to 0.
  void StartEvent(DateTime start) override {
    BasePlayerEventComponent::StartEvent(start);
    ++EventIndex;
    EventStarted = IsStartDusterReceived = false;
    DusterCount = PendingFlyDuster = CompletedStage = ClaimedStage = 0;
    // The indices mean nothing without the board they were taken from, so they must go together
    // with CompletedStage; kept, they would uncover cells of the first board.
    RevealedCells.clear();
  }

  // The tutorial and old-user fields take their keys from EventTag, the others from HalloweenTag.
  static constexpr auto Fields = FieldsOver<BasePlayerEventComponent>(
      Field{"EventIndex", &PlayerHalloweenCollection::EventIndex}.Cloud(HalloweenTag::EVENT_INDEX),
      Field{"IsShowTutorial", &PlayerHalloweenCollection::IsShowTutorial}.Cloud(EventTag::IS_SHOW_TUTORIAL),
      Field{"EventStarted", &PlayerHalloweenCollection::EventStarted}.Cloud(HalloweenTag::EVENT_STARTED),
      Field{"DusterCount", &PlayerHalloweenCollection::DusterCount}.Cloud(HalloweenTag::DUSTER_COUNT),
      Field{"CompletedStage", &PlayerHalloweenCollection::CompletedStage}.Cloud(HalloweenTag::COMPLETED_STAGE),
      Field{"ClaimedStage", &PlayerHalloweenCollection::ClaimedStage}.Cloud(HalloweenTag::CLAIMED_STAGE),
      Field{"RevealedCells", &PlayerHalloweenCollection::RevealedCells}.Cloud(HalloweenTag::REVEALED_CELLS),
      Field{"PendingFlyDuster", &PlayerHalloweenCollection::PendingFlyDuster}.Cloud(HalloweenTag::PENDING_FLY_DUSTER),
      Field{"IsOldUserChecked", &PlayerHalloweenCollection::IsOldUserChecked}.Cloud(EventTag::IS_OLD_USER_CHECKED),
      Field{"IsOldUserPending", &PlayerHalloweenCollection::IsOldUserPending}.Cloud(EventTag::IS_OLD_USER_PENDING),
      Field{"OldUserUnlockLevel", &PlayerHalloweenCollection::OldUserUnlockLevel}.Cloud(
          EventTag::OLD_USER_UNLOCK_LEVEL),
      Field{"IsStartDusterReceived", &PlayerHalloweenCollection::IsStartDusterReceived}.Cloud(
          HalloweenTag::START_DUSTER_RECEIVED));
};

}  // namespace zv
