/*
 * Looks things up in the saved adventure record and changes it. Lookups scan the stored lists;
 * each setter changes the record in memory, then calls `Save` once.
 */
#include "lobby/adventure/adventure_data_repository.h"

#include <algorithm>

namespace zv {

bool AdventureDataRepository::IsClaimed(int nodeId) const {
  return std::ranges::count(PlayerData().ClaimedNodeIds, nodeId) > 0;
}

bool AdventureDataRepository::IsBackgroundUsed(AdventureBackgroundType background) const {
  return std::ranges::count(PlayerData().UsedBackgrounds, background) > 0;
}

bool AdventureDataRepository::IsUnlockLogged(int nodeId) const {
  return std::ranges::count(PlayerData().UnlockLoggedNodeIds, nodeId) > 0;
}

// A second claim of the same id neither adds a duplicate nor saves again.
void AdventureDataRepository::SetClaimed(int nodeId) {
  if (IsClaimed(nodeId)) return;
  MutablePlayerData().ClaimedNodeIds.push_back(nodeId);
  Save();
}

// Appends without looking for duplicates, so the caller passes only ids that `IsUnlockLogged`
// denies.
void AdventureDataRepository::SetUnlockLogged(const std::vector<int>& nodeIds) {
  std::vector<int>& logged = MutablePlayerData().UnlockLoggedNodeIds;
  logged.insert(logged.end(), nodeIds.begin(), nodeIds.end());
  Save();
}

void AdventureDataRepository::SetSeenBackgroundTransition() {
  if (HasSeenBackgroundTransition()) return;
  MutablePlayerData().HasSeenBackgroundTransition = true;
  Save();
}

// Selecting the same background again still saves, but its entry in the used list stays single.
void AdventureDataRepository::SetSelectedBackground(AdventureBackgroundType background) {
  MutablePlayerData().SelectedBackground = background;
  if (!IsBackgroundUsed(background)) MutablePlayerData().UsedBackgrounds.push_back(background);
  Save();
}

}  // namespace zv
