#pragma once

#include <memory>
#include <string>

#include "engine/task/task.h"
#include "playerdata/records/base_player_component.h"

namespace zv {

struct RecordType;

/// Looks after one saved record of any type: keeps the device's copy and the cloud's apart until one is chosen, writes
/// the device at every change, and writes the cloud when asked. Features derive from `BaseDataRepository`.
class DataRepository {
 public:
  DataRepository(const RecordType& type, std::string playerId);
  DataRepository(const DataRepository&) = delete;
  DataRepository& operator=(const DataRepository&) = delete;
  virtual ~DataRepository() = default;

  /// Stamps the current record with the game clock and writes it to the device.
  void Save();

  /// Takes one frame.
  Task<> LoadOffline(std::string playerId);
  /// Throws when the document could not be read, which is not the same as there being none.
  Task<> LoadOnline(std::string playerId);
  void DropCloudCopy() { _cloud.reset(); }
  /// Makes one copy the only one, gives it to the current player and writes it back. Needs a player id.
  virtual void SelectSnapshot(bool selectLocal, bool saveOnline);

  /// Sends the record to the cloud, if it has been saved in this run.
  void SaveFirestore();
  /// Sends the device's copy, if there is one. False when that failed.
  Task<bool> ForeSaveFirestore();
  /// Deletes both copies, and leaves the current record in memory. Throws when the cloud's could not be deleted.
  Task<> Delete();
  /// While read-only, the record still changes in memory but is written nowhere.
  void SetReadOnly(bool readOnly) { _readOnly = readOnly; }

 protected:
  /// The device's copy, else the cloud's, else a new record, which is written to the device at once.
  BasePlayerComponent& CurrentRecord() const;
  BasePlayerComponent* DeviceCopy() const { return _device.get(); }
  BasePlayerComponent* CloudCopy() const { return _cloud.get(); }

 private:
  using RecordPtr = std::shared_ptr<BasePlayerComponent>;

  RecordPtr Snapshot() const { return _device ? _device : _cloud; }
  RecordPtr CreateDefaultData() const;
  void WriteToDevice() const;

  const RecordType& _type;
  std::string _playerId;
  /// Stays set, so a send that failed is made again by the next pass.
  bool _needsUpload = false;
  bool _readOnly = false;
  RecordPtr _cloud;
  // The first read of a missing record makes it.
  mutable RecordPtr _device;
  mutable RecordPtr _current;
};

}  // namespace zv
