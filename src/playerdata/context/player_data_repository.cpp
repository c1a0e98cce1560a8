/*
 * Runs loading, choosing, uploading and deleting over all repositories together. A start reads the
 * device first and then, for a known account, the cloud. Cloud reads end in AwaitCloudReads, which
 * records their outcome in _cloudReadFailed; while that is set, SelectSnapshot and the uploads do
 * nothing. The auth record, reached through Auth(), holds the account state that steers the load.
 */
#include "playerdata/context/player_data_repository.h"

#include <algorithm>

#include "core/network/internet_checker.h"
#include "platform/outside_world.h"
#include "playerdata/auth/auth_data_repository.h"
#include "playerdata/auth/player_auth_service.h"
#include "playerdata/cloud/firebase_service.h"

namespace zv {
namespace {

/// Waits for all of them. Each has logged its own failure, so unlike `WhenAll` this reports none as uncaught.
Task<bool> AllSucceed(std::vector<Task<>> tasks) {
  bool succeeded = true;
  // A failure does not end the loop: if the second of three tasks throws, the third is still
  // awaited, and the result is false.
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (const std::exception&) {
      succeeded = false;
    }
  }
  co_return succeeded;
}

}  // namespace

DataRepository& PlayerDataRepository::Find(const std::type_info& type) const {
  for (const auto& entry : _all) {
    DataRepository& repository = *entry;
    // Compares the exact dynamic type, so asking for a base class finds nothing. This match is
    // what makes the static_cast in Get valid.
    if (typeid(repository) == type) return repository;
  }
  throw std::logic_error(fmt::format("there is no repository of the type {}", type.name()));
}

AuthDataRepository& PlayerDataRepository::Auth() const { return Get<AuthDataRepository>(); }

Task<bool> PlayerDataRepository::LoadPlayerData(std::function<void()> onNewPlayer) {
  const std::string playerId = FirebaseService::GetPlayerId();
  co_await LoadOfflineData(playerId);
  // For a new account the cloud is not read at all, and the answer is that there is no conflict.
  if (Auth().IsNewAccount()) {
    Auth().CreateNewPlayer();
    if (onNewPlayer) onNewPlayer();
    co_return false;
  }

  Auth().SetLocalDeviceId();
  // The auth record is read alone first, because it is enough to tell whether there is a conflict.
  // The other records are fetched only if there is one.
  if (!co_await AwaitCloudReads({Auth().LoadOnline(playerId)})) co_return false;
  if (!Auth().IsConflicted()) {
    // A link was cut short, and the account turns out to hold no save to choose against.
    if (!Auth().IsSelectedConflictData()) SelectSnapshot(true, true);
    co_return false;
  }

  // A choice needs the cloud copy of every record, so all are read now, the auth record a second
  // time. If that fails, the player is not asked.
  if (!co_await LoadOnlineData(playerId)) co_return false;
  // Marks the choice as open only once there is a complete save to choose. Until it is closed,
  // CanSaveOnline refuses.
  Auth().SetSelectedConflictData(false);
  co_return true;
}

Task<ResultCode> PlayerDataRepository::LoadDataAfterBinding() {
  // The account may have changed. Should the app end before a save is chosen, the next start has to ask.
  Auth().SetSelectedConflictData(false);
  Auth().Save();
  if (!co_await LoadOnlineData(FirebaseService::GetPlayerId())) co_return ResultCode{LogicCode::FAILED};
  co_return ResultCode{Auth().HasFirestoreData() ? LogicCode::DATA_CONFLICTED : LogicCode::SUCCESS};
}

// The id is taken by value, so that the coroutine holds its own copy across the wait.
Task<> PlayerDataRepository::LoadOfflineData(std::string playerId) {
  std::vector<Task<>> loads;
  loads.reserve(_all.size());
  for (const auto& repository : _all) loads.push_back(repository->LoadOffline(playerId));
  co_await WhenAll(std::move(loads));
}

Task<bool> PlayerDataRepository::LoadOnlineData(const std::string& playerId) {
  std::vector<Task<>> reads;
  reads.reserve(_all.size());
  for (const auto& repository : _all) reads.push_back(repository->LoadOnline(playerId));
  return AwaitCloudReads(std::move(reads));
}

Task<bool> PlayerDataRepository::AwaitCloudReads(std::vector<Task<>> reads) {
  _cloudReadFailed = !co_await AllSucceed(std::move(reads));
  if (_cloudReadFailed) {
    // One failed read drops every cloud copy, including those that arrived, so that a choice can
    // never mix records from a partly read save.
    for (const auto& repository : _all) repository->DropCloudCopy();
  }
  co_return !_cloudReadFailed;
}

void PlayerDataRepository::SelectSnapshot(bool selectLocal, bool saveOnline) {
  // The choice is ignored without a message, and the current records stay as they are.
  if (_cloudReadFailed) return;
  for (const auto& repository : _all) repository->SelectSnapshot(selectLocal, saveOnline);
}

bool PlayerDataRepository::CanSaveOnline() const {
  return !_cloudReadFailed && InternetChecker::HaveInternet && Auth().IsSelectedConflictData() &&
         PlayerAuthService::IsAccountConnectedToAnyProvider();
}

void PlayerDataRepository::SaveOnlineData() {
  if (!CanSaveOnline()) return;
  for (const auto& repository : _all) repository->SaveFirestore();
}

void PlayerDataRepository::ForeSaveOnlineData() {
  // Nobody waits for the upload, so the caller does not learn how it ended.
  if (CanSaveOnline()) CheatForeSaveOnlineData().Forget();
}

Task<bool> PlayerDataRepository::CheatForeSaveOnlineData() {
  // Skips the conditions of CanSaveOnline except this one: after a failed cloud read even a forced
  // upload is refused.
  if (_cloudReadFailed) co_return false;
  std::vector<Task<bool>> writes;
  writes.reserve(_all.size());
  for (const auto& repository : _all) writes.push_back(repository->ForeSaveFirestore());
  // The wait gets its own copies of the tasks, so that writes still holds them when their results
  // are read below.
  co_await WhenAll({writes.begin(), writes.end()});
  co_return std::ranges::all_of(writes, &Task<bool>::Result);
}

Task<> PlayerDataRepository::DeleteAllData() {
  // From the start, or a save while the cloud is still answering would bring its record back.
  SetReadOnly(true);
  std::vector<Task<>> deletions;
  deletions.reserve(_all.size());
  for (const auto& repository : _all) deletions.push_back(repository->Delete());
  // Only a failure makes the records writable again; on success they are left read-only.
  if (co_await AllSucceed(std::move(deletions))) co_return;
  SetReadOnly(false);
  throw ServiceError("not all of the player's data could be deleted");
}

void PlayerDataRepository::SetReadOnly(bool readOnly) {
  for (const auto& repository : _all) repository->SetReadOnly(readOnly);
}

}  // namespace zv
