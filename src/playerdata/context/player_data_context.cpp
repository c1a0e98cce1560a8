/*
 * Keeps the current set of the player's repositories and forwards requests to it. Initialize and
 * LoadUserData each put a fresh set in place through ReplaceRegistry and then load into it.
 * Registry hands out that set, and throws while there is none.
 */
#include "playerdata/context/player_data_context.h"

#include "engine/base/process_state.h"
#include "playerdata/cloud/store_data_service.h"
#include "playerdata/context/player_data_repository.h"

namespace zv {

namespace {

const Owned<std::shared_ptr<PlayerDataRepository>> s_repository;

std::shared_ptr<PlayerDataRepository> ReplaceRegistry(const std::string& playerId) {
  // The new set is in place before its data has loaded, so IsInitialized is already true while a
  // load is still running.
  s_repository = std::make_shared<PlayerDataRepository>();
  (*s_repository)->InitializeData(playerId);
  return s_repository;
}

}  // namespace

Task<bool> PlayerDataContext::Initialize(std::string playerId, std::function<void()> onNewPlayer) {
  // This copy of the pointer keeps the set alive across the waits, even if another call replaces
  // the shared one meanwhile.
  const auto registry = ReplaceRegistry(playerId);
  const bool conflicted = co_await registry->LoadPlayerData(std::move(onNewPlayer));
  // With a conflict open the periodic save is registered but switched off, so it uploads nothing
  // before the player has chosen.
  StoreDataService::Instance().Initialize(registry, !conflicted);
  co_return conflicted;
}

bool PlayerDataContext::IsInitialized() { return *s_repository != nullptr; }

Task<> PlayerDataContext::LoadUserData(std::string playerId) {
  const auto registry = ReplaceRegistry(playerId);
  co_await registry->LoadOnlineData(playerId);
}

Task<ResultCode> PlayerDataContext::LoadDataAfterBinding() { return Registry().LoadDataAfterBinding(); }
void PlayerDataContext::SelectSnapshot(bool selectLocal) { Registry().SelectSnapshot(selectLocal, true); }
Task<bool> PlayerDataContext::ForceSave() { return Registry().CheatForeSaveOnlineData(); }
Task<> PlayerDataContext::DeleteAllPlayerData() { return Registry().DeleteAllData(); }

PlayerDataRepository& PlayerDataContext::Registry() {
  if (!s_repository) throw std::logic_error("the player's data has not been loaded");
  return **s_repository;
}

}  // namespace zv
