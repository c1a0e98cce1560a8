/*
 * Holds the saved state of a win-streak season, together with the table of fields that describes
 * it for storage. Points pass through two counters: they wait in PointNeedToAdd until they are
 * moved to CurrentPoint, from which milestones are paid. StartEvent clears the progress for a new
 * season.
 */
#pragma once

#include <vector>

#include "playerdata/records/base_player_component.h"
#include "playerdata/records/player_collection_name.h"

namespace zv {

/// The player's win-streak season.
struct PlayerWinStreakCollection : BasePlayerComponent {
  static constexpr std::string_view kCollection = PlayerCollectionName::PLAYER_WIN_STREAK;

  bool HasOpenWinStreak = false;
  int CurrentConsecutiveWin = 0;
  /// Points not yet spent on milestones.
  int CurrentPoint = 0;
  // Indices into the reward configuration, not amounts of points.
  std::vector<int> MileStonesClaimed;
  DateTime TimeStartEvent;
  /// Points that the lobby has not shown yet.
  int PointNeedToAdd = 0;
  bool IsUnlockEvent = false;
  DateTime LegacyEventEndTime;
  bool IsMigratedLiveOps = false;
  /// Carried over from the last season.
  std::vector<int> PendingRewardMileStones;
  bool IsBannerShown = false;

  // Leaves PendingRewardMileStones alone, as those rewards are still owed from the season before,
  // and keeps the migration fields too.
  void StartEvent(DateTime start) {
    PointNeedToAdd = CurrentConsecutiveWin = CurrentPoint = 0;
    HasOpenWinStreak = IsBannerShown = false;
    MileStonesClaimed.clear();
    TimeStartEvent = start;
    IsUnlockEvent = true;
  }

  // A new member needs an entry here as well. The strings are the stored names, so changing one
  // would cut it off from values already saved under the old name.
  static constexpr auto Fields = FieldsOver<BasePlayerComponent>(
      Field{"HasOpenWinStreak", &PlayerWinStreakCollection::HasOpenWinStreak}.Cloud(),
      Field{"CurrentConsecutiveWin", &PlayerWinStreakCollection::CurrentConsecutiveWin}.Cloud(),
      Field{"CurrentPoint", &PlayerWinStreakCollection::CurrentPoint}.Cloud(),
      Field{"MileStonesClaimed", &PlayerWinStreakCollection::MileStonesClaimed}.Cloud(),
      Field{"TimeStartEvent", &PlayerWinStreakCollection::TimeStartEvent}.Cloud(),
      Field{"PointNeedToAdd", &PlayerWinStreakCollection::PointNeedToAdd}.Cloud(),
      Field{"IsUnlockEvent", &PlayerWinStreakCollection::IsUnlockEvent}.Cloud(),
      Field{"LegacyEventEndTime", &PlayerWinStreakCollection::LegacyEventEndTime}.Cloud(),
      Field{"IsMigratedLiveOps", &PlayerWinStreakCollection::IsMigratedLiveOps}.Cloud(),
      Field{"PendingRewardMileStones", &PlayerWinStreakCollection::PendingRewardMileStones}.Cloud(),
      Field{"IsBannerShown", &PlayerWinStreakCollection::IsBannerShown}.Cloud());
};

}  // namespace zv
