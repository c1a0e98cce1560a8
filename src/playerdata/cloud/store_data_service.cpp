#include "playerdata/cloud/store_data_service.h"

#include "core/time/time_update_service.h"
#include "engine/base/process_state.h"
#include "playerdata/context/player_data_repository.h"

namespace zv {

namespace {

constexpr float kSaveIntervalSeconds = 600;

}  // namespace

StoreDataService& StoreDataService::Instance() {
  static const Owned<StoreDataService> instance;
  return *instance;
}

void StoreDataService::Initialize(std::shared_ptr<PlayerDataRepository> registry, bool autoSave) {
  _registry = std::move(registry);
  canAutoSave = autoSave;
  TimeUpdateService::RegisterUpdateRealTime(this);
}

void StoreDataService::UpdateRealTime(float deltaTime) {
  if (!canAutoSave) return;
  _secondsSinceSave += deltaTime;
  if (_secondsSinceSave < kSaveIntervalSeconds) return;
  _secondsSinceSave = 0;
  _registry->SaveOnlineData();
}

void StoreDataService::ForceSaveAllPurchased() {
  // The store hands over the orders left from the last run before the player's data has loaded.
  if (_registry) _registry->ForeSaveOnlineData();
}

}  // namespace zv
