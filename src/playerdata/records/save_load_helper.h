#pragma once

#include <memory>
#include <string>

#include "engine/task/task.h"
#include "playerdata/records/record_type.h"

namespace zv {

/// Reads and writes one record. On the device it is a preference, the Base64 of a MessagePack map; in the cloud it is
/// the document COLLECTION/PLAYER-ID. Every failure is logged.
class SaveLoadHelper {
 public:
  /// On the disk when this returns.
  static void SaveToDevice(const RecordType& type, const BasePlayerComponent& record);
  /// The line that ends a stretch in which the disk refused the saves.
  static void LogSavedAgain();
  /// Null when there is none, or when it is damaged.
  static std::shared_ptr<BasePlayerComponent> LoadFromDevice(const RecordType& type);
  /// A look at the device's copy, for the time before the player's data has loaded.
  template <class T>
  static std::shared_ptr<T> LoadFromDevice() {
    return std::static_pointer_cast<T>(LoadFromDevice(RecordTypeOf<T>()));
  }

  /// Replaces the document of the record's own player with the record as it is now. False when that failed.
  static Task<bool> SaveToFirestore(const RecordType& type, const BasePlayerComponent& record);
  /// Null when there is no such document. Throws when it could not be read.
  static Task<std::shared_ptr<BasePlayerComponent>> LoadFromFirestore(RecordType type, std::string playerId);

  /// Deletes the device's copy, and then the player's document. Throws when that is left.
  static Task<> DeleteAll(RecordType type, std::string playerId);
};

}  // namespace zv
