/*
 * Declares the setters through which the event changes its saved record, and answers the old-user
 * unlock rule from that same record.
 */
#pragma once

#include "events/framework/event_data_repository.h"
#include "events/framework/old_user_unlock_rule.h"
#include "seasonal/halloween/player_halloween_collection.h"

namespace zv {

/// Reads and changes the "player_halloween" record, saving every change. The caller checks that a change is allowed.
class HalloweenDataRepository final : public EventDataRepository<PlayerHalloweenCollection>, public IOldUserUnlockData {
 public:
  using EventDataRepository::EventDataRepository;

  void SetEventStarted();
  void SetShowTutorial();
  // With `flyToLobby` the amount is also kept as pending until `ClearPendingFlyDuster`.
  void AddDuster(int amount, bool flyToLobby);
  void AddStartDuster(int amount);
  void ClearPendingFlyDuster();
  void RevealCell(int cellIndex);
  // Moves on to the next stage and empties the revealed cells.
  void CompleteStage();
  void SetClaimedStage(int stage);
  void CheatAddDuster(int amount) { AddDuster(amount, false); }

  bool IsOldUserChecked() const override { return PlayerData().IsOldUserChecked; }
  bool IsOldUserPending() const override { return PlayerData().IsOldUserPending; }
  int OldUserUnlockLevel() const override { return PlayerData().OldUserUnlockLevel; }
  void MarkOldUserChecked(bool pending) override;
  // Ends the pending state and stores the unlock level with it.
  void ResolveOldUser(int unlockLevel) override;
};

}  // namespace zv
