#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/result/result_code.h"
#include "playerdata/records/data_repository.h"

namespace zv {

class AuthDataRepository;

/// Owns the repositories of all records and drives them as one.
///
/// A cloud read that fails says nothing about what the cloud holds. After one, no copy is chosen and nothing is
/// uploaded until the whole cloud save has been read.
class PlayerDataRepository {
 public:
  void InitializeData(const std::string& playerId);

  template <class Repository>
  Repository& Get() const {
    return static_cast<Repository&>(Find(typeid(Repository)));
  }

  /// The load at start-up; true when the player has to choose between two saves.
  Task<bool> LoadPlayerData(std::function<void()> onNewPlayer);
  Task<ResultCode> LoadDataAfterBinding();
  /// Reads the whole cloud save or none of it; false when that failed.
  Task<bool> LoadOnlineData(const std::string& playerId);
  void SelectSnapshot(bool selectLocal, bool saveOnline);

  /// The device is online, no choice is open and the account is linked.
  bool CanSaveOnline() const;
  /// When it can, sends the records that have been saved in this run.
  void SaveOnlineData();
  /// When it can, sends every record.
  void ForeSaveOnlineData();
  /// Sends every record without asking `CanSaveOnline`; true once all have been written.
  Task<bool> CheatForeSaveOnlineData();
  Task<> DeleteAllData();

 private:
  template <class Repository>
  void Add(const std::string& playerId);
  DataRepository& Find(const std::type_info& type) const;
  AuthDataRepository& Auth() const;

  Task<> LoadOfflineData(std::string playerId);
  Task<bool> AwaitCloudReads(std::vector<Task<>> reads);
  void SetReadOnly(bool readOnly);

  std::vector<std::unique_ptr<DataRepository>> _all;
  bool _cloudReadFailed = false;
};

}  // namespace zv
