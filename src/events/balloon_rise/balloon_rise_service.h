#pragma once

#include <optional>
#include <vector>

#include "analytics/event_arguments.h"
#include "campaign/level/level_end_listener.h"
#include "campaign/lose/streak_at_stake.h"
#include "core/types/game_state.h"
#include "events/balloon_rise/balloon_rise_config.h"
#include "events/balloon_rise/balloon_rise_lobby_info.h"
#include "events/balloon_rise/balloon_rise_track_info.h"
#include "events/framework/schedule_event_service.h"

namespace zv {

/// A climb from milestone to milestone by wins in a row. A loss falls back to the last milestone, and every milestone
/// holds a chest, which is never lost: one left closed is granted in the next season.
///
/// Milestones count from 1. A "value" is a height on the track: the steps from the season's start.
class BalloonRiseService final : public ScheduleEventService, public ILevelEndListener, public IStreakAtStake {
 public:
  LiveOpsEventType EventType() const override { return LiveOpsEventType::balloon_rise; }

  // The climb.

  /// Wins count only from here on. Does nothing the second time in a season.
  void EnterEvent();
  bool IsEventInProgress() const;
  /// A loss would cost height.
  bool IsInWinStreak() const override { return IsEventInProgress() && CurrentWinStreak() > 0; }
  void HandleResultAfterEndLevel(EndGameStatus status) override;
  /// Reports that a revive has saved the streak.
  void TrackMilestoneSave(RuziZazivaSaveAction action) const override;
  bool CheatAddToken(int amount);

  int MilestoneCount() const { return static_cast<int>(_config.milestoneConfigs.size()); }
  int MilestoneReached() const;
  /// Steps towards the next milestone.
  int CurrentWinStreak() const;
  bool IsAtMaxMilestone() const { return MilestoneReached() >= MilestoneCount(); }
  /// The steps from that milestone to the next; 0 from the last.
  int GetWinRequire(int milestone) const;
  int NextMilestoneWinRequire() const { return GetWinRequire(MilestoneReached()); }
  int GetCumulativeValue(int milestone, int winStreak) const;
  int GetMilestoneNodeValue(int milestone) const { return GetCumulativeValue(milestone, 0); }
  int CurrentValue() const { return GetCumulativeValue(MilestoneReached(), CurrentWinStreak()); }

  // The chests. A claim grants what it returns.

  std::vector<ResourceItem> GetMilestoneRewards(int milestone) const;
  std::vector<BalloonRiseMilestoneInfo> GetMilestones() const;
  /// This season's closed chests, and those carried over.
  int PendingRewardCount() const;
  int PendingLastEventCount() const;
  int TotalPendingRewardCount() const { return PendingRewardCount() + PendingLastEventCount(); }
  bool HasUnclaimedReward() const { return PendingRewardCount() > 0; }
  bool HasRewardFromLastEvent() const;
  /// Nothing unless the milestone is reached and unclaimed; an empty chest gives an empty list.
  std::optional<std::vector<ResourceItem>> TryClaimReward(int milestone);
  /// These two give nothing rather than an empty list.
  std::optional<std::vector<ResourceItem>> TryClaimRewardLastEvent();
  std::optional<std::vector<ResourceItem>> TryClaimAllRemainingRewards();

  // The lobby's button and the event screen each animate once from what they showed last.

  BalloonRiseLobbyState GetLobbyState() const;
  BalloonRiseLobbyInfo GetLobbyInfo() const;
  BalloonRiseLobbyLastState GetLobbyLastState() const;
  bool HasPendingLobbyDisplay() const;
  /// What the lobby has yet to show is a gain.
  bool HasShowFlyReward() const;
  int PendingLobbyTokens() const;
  void SaveLobbyDisplaySnapshot();

  bool HasPendingDisplay() const;
  BalloonRiseDisplayInfo GetDisplayInfo() const;
  void SaveDisplaySnapshot();

  // The banner is offered once a season, and the intro once in a player's life.

  bool CanShowPopup() const;
  void ShowPopup();
  /// The very first banner cannot be declined.
  bool CanCloseBanner() const;
  void SetBannerEverShown();
  void TrackEventPopup() const;
  bool CanShowTutorial() const;
  void SetShowTutorial();

 private:
  void LoadData() override;
  const IEventConfig& EventConfig() const override { return _config; }
  IEventDataRepository& EventData() const override;
  void RegisterEvent() override;
  void OnEndEventLastSeason() override;
  void OnNewSeasonEventStarted(bool previousSeasonRolledOver) override;
  void OnUpdateEvent(float) override {}
  void OnEventEnded() override;

  void HandleStartLevel();
  void HandleBoosterUsed();
  void OnWin();
  void OnLose();
  /// The cheat's climb logs only its total.
  void Climb(int steps, bool isWon);
  void TrackMilestoneUpdate(int previousValue, int touchCount) const;
  void TrackEventEnd(RuziZazivaEndType endType);

  BalloonRiseRemoteData _config;
};

}  // namespace zv
