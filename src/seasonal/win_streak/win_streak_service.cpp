/*
 * Runs the win streak's seasons, points and reward ladder on top of the saved record. Initialize
 * picks the configuration, and a regular update then compares the schedule with the record to
 * start and end seasons. A win puts points into the waiting sum; the lobby later calls
 * ConvertPointToAdd, which moves them to the total and lengthens the streak, and TryClaimReward
 * spends the total row by row. Rewards still affordable when a new season begins are stored by
 * index and granted through TryClaimPendingRewards.
 */
#include "seasonal/win_streak/win_streak_service.h"

#include "analytics/firebase_tracker.h"
#include "campaign/level/campaign_data_repository.h"
#include "campaign/level/campaign_service.h"
#include "campaign/resources/resource_service.h"
#include "core/config/config_service.h"
#include "core/log/log_helper.h"
#include "core/messenger/world_messenger.h"
#include "core/time/time_service.h"
#include "core/time/time_update_service.h"
#include "engine/base/saturating_add.h"
#include "events/framework/event_utils.h"
#include "events/schedule/event_schedule_window.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/remote_config_param.h"
#include "seasonal/win_streak/win_streak_data_repository.h"
#include "seasonal/win_streak/win_streak_messages.h"
#include "ui/service/ui_service.h"

namespace zv {
namespace {

WinStreakDataRepository& Repository() { return PlayerDataContext::WinStreakData(); }
const PlayerWinStreakCollection& Data() { return Repository().PlayerData(); }
int CurrentLevel() { return PlayerDataContext::CampaignData().CurrentLevel(); }
// Saturates at the largest int instead of overflowing.
int UnspentPoints() { return SaturatingAdd(Data().CurrentPoint, Data().PointNeedToAdd); }

}  // namespace

// The configuration comes first, because all later steps read it. Migration precedes
// CheckOpenEvent, which must know whether a legacy season still blocks the schedule. Seeding the
// active flag keeps the first update from announcing a window that was already running.
Task<> WinStreakService::Initialize() {
  const WinStreakConfigData& local = ConfigService::Get<WinStreakConfigData>();
  const auto remote =
      MFirebaseRemoteConfig::TryGetRemoteData<WinStreakRemoteData>(RemoteConfigParam::WIN_STREAK_REMOTE_CONFIG);
  _configData = remote.value_or(local.ToRemoteData());
  LogHelper::Log(remote ? "Load Win Streak Remote Config" : "Load Win Streak Local Config");

  TimeUpdateService::RegisterUpdateRealTime(this);
  MigrateToLiveOps();
  CheckOpenEvent();
  _isActiveEventInPreviousSecond = IsActiveEvent();
  LogHelper::LogFormat("Is Win Streak event open: {0}", IsOpenEvent() ? "True" : "False");

  // The app was closed while the lobby was handing out rewards: it shows those points again.
  const WinStreakRewardConfigCsv* next = GetNextReward();
  if (IsOpenEvent() && next && CurrentPoint() >= next->pointRequire) Repository().ConvertPointToNeedToAdd();
  return BaseService::Initialize();
}

// A legacy season that is over is closed with MinValue, which no current time is below, so
// IsInLegacyEvent is false from then on. One still running is kept until a day before the next
// scheduled start: a window opening on the 10th ends it on the 9th. Without a schedule nothing is
// written, and the next Initialize tries again.
void WinStreakService::MigrateToLiveOps() {
  if (Data().IsMigratedLiveOps) return;

  if (!EventUtils::IsOpenEvent(Data().TimeStartEvent, _configData.EventDuration())) {
    Repository().SetLiveOpsMigrated(DateTime::MinValue());
    LogHelper::Log("Win Streak migrated to live ops, no legacy event");
  } else if (const auto nextStart = EventScheduleWindow::TryGetNextStart(EVENT_TYPE)) {
    Repository().SetLiveOpsMigrated(nextStart->AddDays(-1));
    LogHelper::LogFormat("Win Streak migrated to live ops, legacy end time: {0}", Data().LegacyEventEndTime);
  } else {
    LogHelper::Log("Win Streak migrate to live ops deferred: no schedule");
  }
}

void WinStreakService::UpdateRealTime(float) {
  CheckOpenEvent();

  const bool isOpen = IsOpenEvent();
  // Only the change from open to closed counts, so EndEvent runs once per closing.
  if (std::exchange(_isOpenEventInPreviousSecond, isOpen) && !isOpen) EndEvent();

  // The lobby shows a locked event's button while a window lasts.
  const bool isActive = IsActiveEvent();
  // The exchange stands first so that the flag is updated for unlocked players too. They return
  // here because CheckOpenEvent and EndEvent publish their messages; without this check they would
  // hear of each start and end twice.
  if (std::exchange(_isActiveEventInPreviousSecond, isActive) == isActive || IsUnlock()) return;
  if (isActive) {
    WorldMessenger::Pub<StartWinStreakEventMessage>();
  } else {
    WorldMessenger::Pub<EndWinStreakEventMessage>();
  }
}

void WinStreakService::CheckOpenEvent() {
  if (!IsUnlock() || IsInLegacyEvent()) return;
  const auto window = EventScheduleWindow::TryGetWindow(EVENT_TYPE);
  // A saved start that is not older than the window's means this season has already begun for the
  // player, so restarting the app does not start it again.
  if (!window || Data().TimeStartEvent >= window->start) return;

  // Has to precede StartEvent, because it works on the points and claims that last season left in
  // the record.
  CapturePendingRewards();
  Repository().StartEvent(window->start);
  FirebaseTracker::LogWinStreakEventStartEnd(true, window->start, 0, CurrentLevel());
  WorldMessenger::Pub<StartWinStreakEventMessage>();
  LogHelper::Log("Start Event");
}

// Buys rows in order, on paper. With 30 points in the total, 50 waiting and unclaimed rows of 60,
// 40 and 10, it owes the first and has 20 left; the 40 stops it, and the 10 is not considered
// although it would fit. Rewards already pending are kept, and nothing new is captured.
void WinStreakService::CapturePendingRewards() {
  if (Repository().HasPendingReward()) return;
  int available = UnspentPoints();
  std::vector<int> owed;
  for (int index = 0; index < RewardCount(); ++index) {
    const int price = RewardRow(index)->pointRequire;
    if (HasClaimedReward(index) || price <= 0) continue;
    if (price > available) break;
    available -= price;
    owed.push_back(index);
  }
  if (owed.empty()) return;
  LogHelper::LogFormat("Win Streak captured {0} pending rewards from last season", owed.size());
  Repository().SetPendingRewards(std::move(owed));
}

// Leaves the points in place, so that they can still be claimed after the end or captured at the
// next start.
void WinStreakService::EndEvent() {
  LogHelper::Log("End Event");
  WorldMessenger::Pub<EndWinStreakEventMessage>();
  FirebaseTracker::LogWinStreakEventStartEnd(false, Data().TimeStartEvent, GetTotalPoint(), CurrentLevel());
}

// A negative unlock level switches the event off for everyone, whatever the record says.
bool WinStreakService::IsUnlock() const {
  return LevelUnlock() >= 0 && (CurrentLevel() >= LevelUnlock() || Data().IsUnlockEvent);
}

bool WinStreakService::IsInLegacyEvent() const { return TimeService::CurrentTime() < Data().LegacyEventEndTime; }

bool WinStreakService::IsActiveEvent() const {
  return IsInLegacyEvent() || EventScheduleWindow::TryGetWindow(EVENT_TYPE);
}

DateTime WinStreakService::GetTimeEndEvent() const {
  DateTime end = TimeService::CurrentTime();
  if (IsInLegacyEvent()) {
    end = Data().LegacyEventEndTime;
  } else if (const auto window = EventScheduleWindow::TryGetWindow(EVENT_TYPE)) {
    end = window->end;
  }
  LogHelper::LogFormat("Time end event: {0}", end);
  return end;
}

bool WinStreakService::HasOpenWinStreak() const { return LevelUnlock() >= 0 && Data().HasOpenWinStreak; }

void WinStreakService::SetFirstTimeOpenWinStreak() { Repository().SetFirstTimeOpenWinStreak(); }

bool WinStreakService::CanShowBanner() const { return IsOpenEvent() && !HasOpenWinStreak() && !Data().IsBannerShown; }

void WinStreakService::SetBannerShown() { Repository().SetBannerShown(); }

// A win leaves the streak's length alone until the lobby shows it, hence the + 1 for the tracker,
// and two wins before that are paid at the same step. A loss before the player has acted costs
// nothing.
void WinStreakService::HandleResultAfterEndLevel(EndGameStatus status) {
  if (!IsOpenEvent()) return;
  if (status == EndGameStatus::WIN) {
    Repository().AddPoint(GetCurrentWinStreakPoint());
    FirebaseTracker::LogWinStreakPointGained(CurrentConsecutiveWin() + 1, Data().PointNeedToAdd, GetTotalPoint(),
                                             CurrentLevel());
  } else if (PlayerService::CampaignService().HasPlayerActedThisLevel()) {
    // Read before the reset, which would otherwise make it the first step.
    _previousWinStreak = CurrentWinStreak();
    ResetConsecutiveWin();
  }
}

int WinStreakService::CurrentConsecutiveWin() const { return Data().CurrentConsecutiveWin; }

void WinStreakService::ResetConsecutiveWin() { Repository().ResetConsecutiveWin(); }

// Capped at the table's length: after 7 wins with 5 steps, the next win is paid at step 5. An
// empty table gives 0, which GetWinStreakPoint turns into 0 points.
int WinStreakService::CurrentWinStreak() const { return std::min(CurrentConsecutiveWin() + 1, MaxConsecutiveWin()); }

int WinStreakService::GetWinStreakPoint(int step) const {
  return step >= 1 && step <= MaxConsecutiveWin() ? _configData.pointConfigs[step - 1].point : 0;
}

int WinStreakService::CurrentPoint() const { return Data().CurrentPoint; }

bool WinStreakService::HasPointNeedToAdd() const { return Data().PointNeedToAdd != 0; }

// Spent points are recovered from the claimed rows: 20 unspent and a claimed row of 60 make 80.
// Claimed indices that the current table lacks are skipped.
int WinStreakService::GetTotalPoint() const {
  int total = UnspentPoints();
  for (const int index : Data().MileStonesClaimed) {
    if (const WinStreakRewardConfigCsv* row = RewardRow(index)) total = SaturatingAdd(total, row->pointRequire);
  }
  return total;
}

void WinStreakService::ConvertPointToAdd() {
  Repository().ConvertPointNeedToAdd();
  Repository().AddConsecutiveWin();
}

void WinStreakService::CheatAddPoint(int point) { Repository().AddPoint(point); }

// The pointer leads into `_configData`, so it must not outlive a new configuration. Null for an
// index out of range lets GetNextReward pass on the -1 of a finished ladder.
const WinStreakRewardConfigCsv* WinStreakService::RewardRow(int index) const {
  return index >= 0 && index < RewardCount() ? &_configData.rewardConfigs[index] : nullptr;
}

int WinStreakService::GetNextRewardIndex() const {
  for (int index = 0; index < RewardCount(); ++index) {
    if (!HasClaimedReward(index)) return index;
  }
  return -1;
}

std::vector<ResourceItem> WinStreakService::GetRewardsFromCsv(int index) const {
  const WinStreakRewardConfigCsv* row = RewardRow(index);
  return row ? ResourceService::GetRewardFromCsv(row->reward) : std::vector<ResourceItem>{};
}

bool WinStreakService::HasClaimedReward(int index) const { return Repository().HasClaimedReward(index); }

int WinStreakService::GetCurrentClaimedRewardMileStone() const {
  int milestone = 0;
  for (const int index : Data().MileStonesClaimed) milestone = std::max(milestone, index + 1);
  return milestone;
}

// A free row does not count, since claiming it grants nothing.
bool WinStreakService::HasClaimableReward() const {
  const WinStreakRewardConfigCsv* next = GetNextReward();
  return next && next->pointRequire > 0 && UnspentPoints() >= next->pointRequire;
}

std::vector<ResourceItem> WinStreakService::Grant(int index) const {
  std::vector<ResourceItem> rewards = GetRewardsFromCsv(index);
  ResourceService::AddAll(rewards, "win_streak", std::to_string(index + 1));
  return rewards;
}

// The repository's claim comes before the grant, and its refusal ends the method, so a row is not
// granted twice. A free row is marked and tracked, but hands out nothing.
void WinStreakService::TryClaimReward(int rewardIndex, bool showReward) {
  const WinStreakRewardConfigCsv* row = RewardRow(rewardIndex);
  if (!row || !Repository().TryClaimReward(rewardIndex, row->pointRequire)) return;
  FirebaseTracker::LogWinStreakRewardClaimed(GetCurrentClaimedRewardMileStone(), Data().TimeStartEvent);
  if (row->pointRequire == 0) return;
  std::vector<ResourceItem> rewards = Grant(rewardIndex);
  if (showReward) UIService::ShowRewards(std::move(rewards)).Forget();
}

void WinStreakService::PrepareClaimAfterEventEnd() {
  if (CurrentPoint() > 0) Repository().ConvertPointToNeedToAdd();
}

// Just indices are carried over, so the rewards come from the current table. The loop runs over a
// copy, which stays valid if the record changes during a grant. The list is cleared after
// granting, so a second call finds nothing, and equal resources are combined for the caller.
std::optional<std::vector<ResourceItem>> WinStreakService::TryClaimPendingRewards() {
  std::vector<ResourceItem> collected;
  for (const int index : std::vector(Data().PendingRewardMileStones)) {
    const std::vector<ResourceItem> rewards = Grant(index);
    collected.insert(collected.end(), rewards.begin(), rewards.end());
  }
  Repository().ClearPendingRewards();
  if (collected.empty()) return {};
  LogHelper::LogFormat("Win Streak claimed {0} pending rewards from last season", collected.size());
  return ResourceService::CombineResources(collected);
}

}  // namespace zv
