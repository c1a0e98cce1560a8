#pragma once

#include <string>

#include "playerdata/auth/player_auth_collection.h"
#include "playerdata/records/base_data_repository.h"

namespace zv {

/// Keeps the sign-in record, whose two copies tell whether the device's save and the cloud's are in conflict.
class AuthDataRepository final : public BaseDataRepository<PlayerAuthCollection> {
 public:
  using BaseDataRepository::BaseDataRepository;

  std::string PlayerId() const { return PlayerData().PlayerId.value_or(""); }
  DateTime RegisterTime() const { return PlayerData().RegisterTime; }
  bool IsSelectedConflictData() const { return PlayerData().IsSelectedConflictData; }
  bool IsNewAccount() const { return !SnapshotFromDevice(); }
  bool HasFirestoreData() const { return SnapshotFromFirestore(); }
  /// Another device wrote the cloud save last, or an earlier choice on this one was never made.
  bool IsConflicted() const;

  void CreateNewPlayer();
  /// These two change the device's copy without saving it.
  void SetSelectedConflictData(bool selected);
  void SetLocalDeviceId();
  /// Whichever copy is chosen belongs to this device from now on.
  void SelectSnapshot(bool selectLocal, bool saveOnline) override;
  /// Both copies, where they exist, belong to this device and settle the choice.
  void SetDeviceId();
};

}  // namespace zv
