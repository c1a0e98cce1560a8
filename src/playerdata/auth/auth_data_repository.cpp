/*
 * Compares the device's copy of the sign-in record with the cloud's, and marks copies as owned by
 * this device once a choice is made. Either copy may be missing, so each use tests for null first.
 */
#include "playerdata/auth/auth_data_repository.h"

#include "platform/device_info.h"
#include "platform/platform.h"

namespace zv {

bool AuthDataRepository::IsConflicted() const {
  const PlayerAuthCollection* cloud = SnapshotFromFirestore();
  if (!cloud) return false;
  const PlayerAuthCollection* device = SnapshotFromDevice();
  // With nothing stored on the device there is no earlier choice to look at, so only the writer of
  // the cloud save counts.
  if (!device) return cloud->DeviceId != Platform::Get().Device().Id;
  return device->DeviceId != cloud->DeviceId || !device->IsSelectedConflictData;
}

void AuthDataRepository::CreateNewPlayer() {
  MutablePlayerData().OnRegister();
  Save();
}

void AuthDataRepository::SetSelectedConflictData(bool selected) {
  if (PlayerAuthCollection* record = MutableSnapshotFromDevice()) record->IsSelectedConflictData = selected;
}

void AuthDataRepository::SetLocalDeviceId() {
  if (PlayerAuthCollection* record = MutableSnapshotFromDevice()) record->StampDevice();
}

void AuthDataRepository::SelectSnapshot(bool selectLocal, bool saveOnline) {
  // Both copies are stamped before the base class picks one, so the chosen one already carries
  // this device's id.
  SetDeviceId();
  BaseDataRepository::SelectSnapshot(selectLocal, saveOnline);
}

void AuthDataRepository::SetDeviceId() {
  for (PlayerAuthCollection* copy : {MutableSnapshotFromDevice(), MutableSnapshotFromFirestore()}) {
    if (!copy) continue;
    copy->StampDevice();
    copy->IsSelectedConflictData = true;
  }
}

}  // namespace zv
