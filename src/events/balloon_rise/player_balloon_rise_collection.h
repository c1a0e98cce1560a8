#pragma once

#include <vector>

#include "events/framework/base_player_event_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The player's balloon-rise season, and the rewards left over from the last one.
struct PlayerBalloonRiseCollection : BasePlayerEventComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_BALLOON_RISE;

  /// Counts the seasons; 0 before the first.
  int EventIndex = 0;
  bool IsShowTutorial = false;
  int MilestoneReached = 0;
  /// Steps towards the next milestone.
  int CurrentWinStreak = 0;
  /// Every milestone up to this one is claimed.
  int ClaimedMilestone = 0;
  /// As the event screen last showed them.
  int LastMilestone = 0;
  int LastWinStreak = 0;
  /// As the lobby last showed them.
  int LobbyLastMilestone = 0;
  int LobbyLastWinStreak = 0;
  bool HasLastReward = false;
  bool EventStarted = false;
  /// Carried over are the milestones above this one, up to and including `PendingRewardTo`.
  int PendingRewardFrom = 0;
  int PendingRewardTo = 0;
  int LevelCountPlay = 0;
  int BoosterUsed = 0;
  /// The season's end has been reported.
  bool FireEndEvent = false;
  /// How often the streak has stood at each value, within the current milestone.
  std::vector<int> ValueTouchCounts;
  /// Those claimed out of turn.
  std::vector<int> ClaimedMilestonesAbove;
  /// Those of the carried-over range that were already claimed.
  std::vector<int> PendingClaimedMilestones;
  bool BannerShown = false;
  bool BannerEverShown = false;

  /// What was carried over stays, and so does what is shown only once in a player's life.
  void StartEvent(DateTime start) override {
    BasePlayerEventComponent::StartEvent(start);
    ++EventIndex;
    EventStarted = BannerShown = FireEndEvent = false;
    MilestoneReached = CurrentWinStreak = ClaimedMilestone = 0;
    LastMilestone = LastWinStreak = LobbyLastMilestone = LobbyLastWinStreak = 0;
    LevelCountPlay = BoosterUsed = 0;
    ClaimedMilestonesAbove.clear();
    ValueTouchCounts.clear();
  }

  static constexpr auto Fields = FieldsOver<BasePlayerEventComponent>(
      Field{"EventIndex", &PlayerBalloonRiseCollection::EventIndex}.Cloud("event_index"),
      Field{"IsShowTutorial", &PlayerBalloonRiseCollection::IsShowTutorial}.Cloud("is_show_tutorial"),
      Field{"MilestoneReached", &PlayerBalloonRiseCollection::MilestoneReached}.Cloud("milestone_reached"),
      Field{"CurrentWinStreak", &PlayerBalloonRiseCollection::CurrentWinStreak}.Cloud("current_win_streak"),
      Field{"ClaimedMilestone", &PlayerBalloonRiseCollection::ClaimedMilestone}.Cloud("claimed_milestone"),
      Field{"LastMilestone", &PlayerBalloonRiseCollection::LastMilestone}.Cloud("last_milestone"),
      Field{"LastWinStreak", &PlayerBalloonRiseCollection::LastWinStreak}.Cloud("last_win_streak"),
      Field{"LobbyLastMilestone", &PlayerBalloonRiseCollection::LobbyLastMilestone}.Cloud("lobby_last_milestone"),
      Field{"LobbyLastWinStreak", &PlayerBalloonRiseCollection::LobbyLastWinStreak}.Cloud("lobby_last_win_streak"),
      Field{"HasLastReward", &PlayerBalloonRiseCollection::HasLastReward}.Cloud("has_last_reward"),
      Field{"EventStarted", &PlayerBalloonRiseCollection::EventStarted}.Cloud("event_started"),
      Field{"PendingRewardFrom", &PlayerBalloonRiseCollection::PendingRewardFrom}.Cloud("pending_reward_from"),
      Field{"PendingRewardTo", &PlayerBalloonRiseCollection::PendingRewardTo}.Cloud("pending_reward_to"),
      Field{"LevelCountPlay", &PlayerBalloonRiseCollection::LevelCountPlay}.Cloud("level_count_play"),
      Field{"BoosterUsed", &PlayerBalloonRiseCollection::BoosterUsed}.Cloud("booster_used"),
      Field{"FireEndEvent", &PlayerBalloonRiseCollection::FireEndEvent}.Cloud("fire_end_event"),
      Field{"ValueTouchCounts", &PlayerBalloonRiseCollection::ValueTouchCounts}.Cloud("value_touch_counts"),
      Field{"ClaimedMilestonesAbove", &PlayerBalloonRiseCollection::ClaimedMilestonesAbove}.Cloud(
          "claimed_milestones_above"),
      Field{"PendingClaimedMilestones", &PlayerBalloonRiseCollection::PendingClaimedMilestones}.Cloud(
          "pending_claimed_milestones"),
      Field{"BannerShown", &PlayerBalloonRiseCollection::BannerShown}.Cloud("banner_shown"),
      Field{"BannerEverShown", &PlayerBalloonRiseCollection::BannerEverShown}.Cloud("banner_ever_shown"));
};

}  // namespace zv
