#pragma once

#include <string_view>
#include <vector>

#include "events/framework/base_player_event_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The cloud names of the fields of the balloon-rise record.
struct BalloonRiseTag {
  static constexpr std::string_view EVENT_INDEX = "event_index";
  static constexpr std::string_view MILESTONE_REACHED = "milestone_reached";
  static constexpr std::string_view CURRENT_WIN_STREAK = "current_win_streak";
  static constexpr std::string_view CLAIMED_MILESTONE = "claimed_milestone";
  static constexpr std::string_view LAST_MILESTONE = "last_milestone";
  static constexpr std::string_view LAST_WIN_STREAK = "last_win_streak";
  static constexpr std::string_view LOBBY_LAST_MILESTONE = "lobby_last_milestone";
  static constexpr std::string_view LOBBY_LAST_WIN_STREAK = "lobby_last_win_streak";
  static constexpr std::string_view HAS_LAST_REWARD = "has_last_reward";
  static constexpr std::string_view EVENT_STARTED = "event_started";
  static constexpr std::string_view PENDING_REWARD_FROM = "pending_reward_from";
  static constexpr std::string_view PENDING_REWARD_TO = "pending_reward_to";
  static constexpr std::string_view LEVEL_COUNT_PLAY = "level_count_play";
  static constexpr std::string_view BOOSTER_USED = "booster_used";
  static constexpr std::string_view FIRE_END_EVENT = "fire_end_event";
  static constexpr std::string_view VALUE_TOUCH_COUNTS = "value_touch_counts";
  static constexpr std::string_view CLAIMED_MILESTONES_ABOVE = "claimed_milestones_above";
  static constexpr std::string_view PENDING_CLAIMED_MILESTONES = "pending_claimed_milestones";
  static constexpr std::string_view BANNER_SHOWN = "banner_shown";
  static constexpr std::string_view BANNER_EVER_SHOWN = "banner_ever_shown";
};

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
      Field{"EventIndex", &PlayerBalloonRiseCollection::EventIndex}.Cloud(BalloonRiseTag::EVENT_INDEX),
      Field{"IsShowTutorial", &PlayerBalloonRiseCollection::IsShowTutorial}.Cloud(EventTag::IS_SHOW_TUTORIAL),
      Field{"MilestoneReached", &PlayerBalloonRiseCollection::MilestoneReached}.Cloud(
          BalloonRiseTag::MILESTONE_REACHED),
      Field{"CurrentWinStreak", &PlayerBalloonRiseCollection::CurrentWinStreak}.Cloud(
          BalloonRiseTag::CURRENT_WIN_STREAK),
      Field{"ClaimedMilestone", &PlayerBalloonRiseCollection::ClaimedMilestone}.Cloud(
          BalloonRiseTag::CLAIMED_MILESTONE),
      Field{"LastMilestone", &PlayerBalloonRiseCollection::LastMilestone}.Cloud(BalloonRiseTag::LAST_MILESTONE),
      Field{"LastWinStreak", &PlayerBalloonRiseCollection::LastWinStreak}.Cloud(BalloonRiseTag::LAST_WIN_STREAK),
      Field{"LobbyLastMilestone", &PlayerBalloonRiseCollection::LobbyLastMilestone}.Cloud(
          BalloonRiseTag::LOBBY_LAST_MILESTONE),
      Field{"LobbyLastWinStreak", &PlayerBalloonRiseCollection::LobbyLastWinStreak}.Cloud(
          BalloonRiseTag::LOBBY_LAST_WIN_STREAK),
      Field{"HasLastReward", &PlayerBalloonRiseCollection::HasLastReward}.Cloud(BalloonRiseTag::HAS_LAST_REWARD),
      Field{"EventStarted", &PlayerBalloonRiseCollection::EventStarted}.Cloud(BalloonRiseTag::EVENT_STARTED),
      Field{"PendingRewardFrom", &PlayerBalloonRiseCollection::PendingRewardFrom}.Cloud(
          BalloonRiseTag::PENDING_REWARD_FROM),
      Field{"PendingRewardTo", &PlayerBalloonRiseCollection::PendingRewardTo}.Cloud(BalloonRiseTag::PENDING_REWARD_TO),
      Field{"LevelCountPlay", &PlayerBalloonRiseCollection::LevelCountPlay}.Cloud(BalloonRiseTag::LEVEL_COUNT_PLAY),
      Field{"BoosterUsed", &PlayerBalloonRiseCollection::BoosterUsed}.Cloud(BalloonRiseTag::BOOSTER_USED),
      Field{"FireEndEvent", &PlayerBalloonRiseCollection::FireEndEvent}.Cloud(BalloonRiseTag::FIRE_END_EVENT),
      Field{"ValueTouchCounts", &PlayerBalloonRiseCollection::ValueTouchCounts}.Cloud(
          BalloonRiseTag::VALUE_TOUCH_COUNTS),
      Field{"ClaimedMilestonesAbove", &PlayerBalloonRiseCollection::ClaimedMilestonesAbove}.Cloud(
          BalloonRiseTag::CLAIMED_MILESTONES_ABOVE),
      Field{"PendingClaimedMilestones", &PlayerBalloonRiseCollection::PendingClaimedMilestones}.Cloud(
          BalloonRiseTag::PENDING_CLAIMED_MILESTONES),
      Field{"BannerShown", &PlayerBalloonRiseCollection::BannerShown}.Cloud(BalloonRiseTag::BANNER_SHOWN),
      Field{"BannerEverShown", &PlayerBalloonRiseCollection::BannerEverShown}.Cloud(BalloonRiseTag::BANNER_EVER_SHOWN));
};

}  // namespace zv
