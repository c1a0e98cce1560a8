#pragma once

#include "playerdata/records/data_repository.h"

namespace zv {

/// Base of a feature's repository. Outside the repository its record is read-only: the repository's own operations
/// change `MutablePlayerData()` in place and then call `Save()`:
///
///     void SettingDataRepository::SetSound(bool on) {
///       MutablePlayerData().SettingSound = on;
///       Save();
///     }
template <class T>
class BaseDataRepository : public DataRepository {
 public:
  /// The record that is stored. A repository whose record derives from `T` names that one instead.
  using Collection = T;
  using DataRepository::DataRepository;

  /// The current record. Never keep it beyond a wait: choosing a snapshot replaces it.
  const T& PlayerData() const { return MutablePlayerData(); }

  /// The two copies as they were loaded, or null.
  const T* SnapshotFromDevice() const { return MutableSnapshotFromDevice(); }
  const T* SnapshotFromFirestore() const { return MutableSnapshotFromFirestore(); }

 protected:
  T& MutablePlayerData() const { return static_cast<T&>(CurrentRecord()); }
  T* MutableSnapshotFromDevice() const { return static_cast<T*>(DeviceCopy()); }
  T* MutableSnapshotFromFirestore() const { return static_cast<T*>(CloudCopy()); }

 private:
  /// Sets up records for tests, which live in tests/support; the game has no such way in.
  friend class RecordFixture;
};

}  // namespace zv
