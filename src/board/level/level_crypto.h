#pragma once

#include <optional>
#include <string_view>

#include "board/level/var_urizlevel_data.h"
#include "engine/values/bytes.h"

namespace zv {

/// The packaged level file: "CSL1", a version byte, a 16-byte IV, and the compressed record under AES-256-CBC. The key
/// comes from the master key (the setting "levelKey") and the level id, so a file opens only as the level it was made
/// for.
class ZizoVazaLevelCrypto {
 public:
  /// Null for a file that is damaged, is another level's, or holds no record. Never throws.
  static LevelRecordPtr TryDecrypt(int levelId, ByteView blob);
  /// Each call takes a fresh IV. None when the record cannot be serialised (the codec logs why); throws when the master
  /// key is unusable.
  static std::optional<Bytes> Encrypt(int levelId, const VarUrizlevelData& data);

  /// For programs that have no `Platform` to take the setting from. Throws unless it is 64 hexadecimal digits.
  static void UseMasterKey(std::string_view hexDigits);
};

}  // namespace zv
