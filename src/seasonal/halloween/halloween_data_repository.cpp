#include "seasonal/halloween/halloween_data_repository.h"

#include <utility>

#include "engine/base/saturating_add.h"

namespace zv {

void HalloweenDataRepository::SetEventStarted() {
  PlayerData().EventStarted = true;
  Save();
}

void HalloweenDataRepository::SetShowTutorial() {
  if (!std::exchange(PlayerData().IsShowTutorial, true)) Save();
}

void HalloweenDataRepository::AddDuster(int amount, bool flyToLobby) {
  PlayerData().DusterCount = SaturatingAdd(PlayerData().DusterCount, amount);
  if (flyToLobby) PlayerData().PendingFlyDuster += amount;
  Save();
}

void HalloweenDataRepository::AddStartDuster(int amount) {
  PlayerData().DusterCount = SaturatingAdd(PlayerData().DusterCount, amount);
  PlayerData().IsStartDusterReceived = true;
  Save();
}

void HalloweenDataRepository::ClearPendingFlyDuster() {
  if (std::exchange(PlayerData().PendingFlyDuster, 0) != 0) Save();
}

void HalloweenDataRepository::RevealCell(int cellIndex) {
  --PlayerData().DusterCount;
  PlayerData().RevealedCells.push_back(cellIndex);
  Save();
}

void HalloweenDataRepository::CompleteStage() {
  ++PlayerData().CompletedStage;
  PlayerData().RevealedCells.clear();
  Save();
}

void HalloweenDataRepository::SetClaimedStage(int stage) {
  PlayerData().ClaimedStage = stage;
  Save();
}

void HalloweenDataRepository::MarkOldUserChecked(bool pending) {
  PlayerData().IsOldUserChecked = true;
  PlayerData().IsOldUserPending = pending;
  Save();
}

void HalloweenDataRepository::ResolveOldUser(int unlockLevel) {
  PlayerData().IsOldUserPending = false;
  PlayerData().OldUserUnlockLevel = unlockLevel;
  Save();
}

}  // namespace zv
