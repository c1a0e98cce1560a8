#pragma once

#include "playerdata/records/data_repository.h"

namespace zv {

/// Base of a feature's repository, whose operations change `PlayerData()` in place and then call `Save()`:
///
///     void SettingDataRepository::SetSound(bool on) {
///       PlayerData().SettingSound = on;
///       Save();
///     }
template <class T>
class BaseDataRepository : public DataRepository {
 public:
  /// The record that is stored. A repository whose record derives from `T` names that one instead.
  using Collection = T;
  using DataRepository::DataRepository;

  /// The current record. Never keep it beyond a wait: choosing a snapshot replaces it.
  T& PlayerData() const { return static_cast<T&>(CurrentRecord()); }

  /// The two copies as they were loaded, or null.
  T* SnapshotFromDevice() const { return static_cast<T*>(DeviceCopy()); }
  T* SnapshotFromFirestore() const { return static_cast<T*>(CloudCopy()); }
};

}  // namespace zv
