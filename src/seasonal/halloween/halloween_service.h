#pragma once

#include "campaign/level/level_end_listener.h"
#include "campaign/resources/resource_owner.h"
#include "core/types/game_state.h"
#include "events/framework/schedule_event_service.h"
#include "seasonal/halloween/halloween_board.h"

namespace zv {

ZV_ENUM(HalloweenLobbyState, hidden, notStart, active);

/// The candy hunt: a series of boards whose cells are swept clean, one for a duster, until every candy is found.
/// Dusters come from hard and extreme wins, and every cleared stage opens a chest. Stages count from 1.
class HalloweenService final : public ScheduleEventService, public ILevelEndListener, public IResourceOwner {
 public:
  LiveOpsEventType EventType() const override { return LiveOpsEventType::halloween; }
  bool IsConfigLoaded() const { return _isConfigLoaded; }
  /// Null when it is missing.
  const HalloweenItemCatalog* ItemCatalog() const { return _catalog; }

  // The season.

  /// Wins pay only from here on. Grants the start dusters, once a season.
  void EnterEvent();
  bool IsEventInProgress() const;
  HalloweenLobbyState GetLobbyState() const;
  bool CanShowTutorial() const;
  void SetShowTutorial();

  // Dusters.

  int DusterCount() const;
  /// What a win pays now, before any multiplier.
  int GetDusterReward(DifficultyType difficulty) const;
  void HandleResultAfterEndLevel(EndGameStatus status) override;
  /// What the last level's result paid.
  int LastWinDuster() const { return _lastWinDuster; }
  void AddDuster(int amount);
  /// Dusters, as many as the quantity.
  void Receive(const ResourceItem& item) override { AddDuster(item.Quantity); }
  bool CheatAddDuster(int amount);
  /// Those of the count that the lobby has yet to fly to its button.
  int PendingFlyDuster() const;
  bool HasShowFlyReward() const { return IsOpenEvent() && PendingFlyDuster() > 0; }
  void ClearPendingFlyDuster();

  // The boards.

  int StageCount() const { return static_cast<int>(_boards.size()); }
  /// The number of stages cleared.
  int CurrentStageIndex() const;
  bool IsCompleted() const { return CurrentStageIndex() >= StageCount(); }
  /// Null after the last stage.
  const HalloweenBoard* TryGetCurrentBoard() const;
  const std::vector<int>& RevealedCells() const;
  /// Spends a duster. A refusal gives nothing and changes nothing.
  std::optional<HalloweenRevealResult> TryRevealCell(int x, int y);

  // The chests. A claim grants what it returns, and gives nothing rather than an empty list.

  int ClaimedStageCount() const;
  bool HasPendingReward() const { return ClaimedStageCount() < CurrentStageIndex(); }
  bool CanClaimStage(int stage) const { return ClaimedStageCount() < stage && stage <= CurrentStageIndex(); }
  std::vector<ResourceItem> GetStageRewards(int stage) const;
  /// With the avatars that a claimed chest held, although they are owned by now.
  std::vector<ResourceItem> GetStagePreviewRewards(int stage) const;
  /// Claims every earlier chest too.
  std::optional<std::vector<ResourceItem>> TryClaimStageRewards(int stage);
  std::optional<std::vector<ResourceItem>> TryClaimPendingRewards() {
    return TryClaimStageRewards(CurrentStageIndex());
  }

 private:
  void LoadData() override;
  const IEventConfig& EventConfig() const override { return _config; }
  IEventDataRepository& EventData() const override;
  void OnCheckOpenEvent() override;
  void OnEndEventLastSeason() override;
  void OnNewSeasonEventStarted(bool previousSeasonRolledOver) override;
  void OnUpdateEvent(float) override {}
  void OnEventEnded() override;

  void GrantStartDuster();
  void CompleteStage();
  bool IsStage(int stage) const { return stage >= 1 && stage <= StageCount(); }

  HalloweenRemoteData _config = HalloweenRemoteData::Disabled();
  const HalloweenItemCatalog* _catalog = nullptr;
  std::vector<HalloweenBoard> _boards;
  bool _isConfigLoaded = false;
  bool _isOpenAvatarGranted = false;
  int _lastWinDuster = 0;
};

}  // namespace zv
