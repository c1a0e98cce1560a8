/*
 * Typed access to the saved adventure progress: plain reads for the road's rules, and setters that
 * write through to storage. It checks neither levels nor ownership; callers decide whether a
 * change is allowed.
 */
#pragma once

#include "lobby/adventure/player_adventure_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Reads and changes the "player_adventure" record, saving every change.
class AdventureDataRepository final : public BaseDataRepository<PlayerAdventureCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  AdventureBackgroundType SelectedBackground() const { return PlayerData().SelectedBackground; }
  bool HasSeenBackgroundTransition() const { return PlayerData().HasSeenBackgroundTransition; }
  bool IsClaimed(int nodeId) const;
  bool IsBackgroundUsed(AdventureBackgroundType background) const;
  // About the analytics event, not the claim: a node can be logged and still unclaimed.
  bool IsUnlockLogged(int nodeId) const;

  void SetClaimed(int nodeId);
  // Takes a batch so that several nodes cost one save.
  void SetUnlockLogged(const std::vector<int>& nodeIds);
  void SetSeenBackgroundTransition();
  /// Also marks it as used.
  void SetSelectedBackground(AdventureBackgroundType background);
};

}  // namespace zv
