/*
 * Applies each change to the event's record in memory and then saves it, with fields that belong
 * together changed before a single save.
 */
#include "seasonal/halloween/halloween_data_repository.h"

#include <utility>

#include "engine/base/saturating_add.h"

namespace zv {

void HalloweenDataRepository::SetEventStarted() {
  MutablePlayerData().EventStarted = true;
  Save();
}

void HalloweenDataRepository::SetShowTutorial() {
  // Saves on the first call only; later ones find the flag set.
  if (!std::exchange(MutablePlayerData().IsShowTutorial, true)) Save();
}

void HalloweenDataRepository::AddDuster(int amount, bool flyToLobby) {
  MutablePlayerData().DusterCount = SaturatingAdd(MutablePlayerData().DusterCount, amount);
  // The pending part is already in the total; it marks what has yet to fly to the lobby.
  if (flyToLobby) MutablePlayerData().PendingFlyDuster += amount;
  Save();
}

void HalloweenDataRepository::AddStartDuster(int amount) {
  MutablePlayerData().DusterCount = SaturatingAdd(MutablePlayerData().DusterCount, amount);
  // Set before the same save as the dusters, so that the two are stored together.
  MutablePlayerData().IsStartDusterReceived = true;
  Save();
}

void HalloweenDataRepository::ClearPendingFlyDuster() {
  if (std::exchange(MutablePlayerData().PendingFlyDuster, 0) != 0) Save();
}

void HalloweenDataRepository::RevealCell(int cellIndex) {
  // Takes one duster without looking for zero, so the caller must make sure that one is left.
  --MutablePlayerData().DusterCount;
  MutablePlayerData().RevealedCells.push_back(cellIndex);
  Save();
}

void HalloweenDataRepository::CompleteStage() {
  ++MutablePlayerData().CompletedStage;
  // The indexes belong to the finished stage's board and would mean other cells on the next.
  MutablePlayerData().RevealedCells.clear();
  Save();
}

void HalloweenDataRepository::SetClaimedStage(int stage) {
  MutablePlayerData().ClaimedStage = stage;
  Save();
}

void HalloweenDataRepository::MarkOldUserChecked(bool pending) {
  MutablePlayerData().IsOldUserChecked = true;
  MutablePlayerData().IsOldUserPending = pending;
  Save();
}

void HalloweenDataRepository::ResolveOldUser(int unlockLevel) {
  MutablePlayerData().IsOldUserPending = false;
  MutablePlayerData().OldUserUnlockLevel = unlockLevel;
  Save();
}

}  // namespace zv
