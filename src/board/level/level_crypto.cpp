/*
 * Seals a level record into its packaged file and opens it again. Both directions derive the AES
 * key from the master key and the level id, so the id given for opening must be the one used for
 * sealing.
 */
#include "board/level/level_crypto.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/base/process_state.h"
#include "engine/base/scope_exit.h"
#include "engine/crypto/crypto.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "remoteconfig/remote_config_helper.h"

namespace zv {
namespace {

constexpr uint8_t kCurrentVersion = 1;
constexpr std::array<uint8_t, 5> kMagicAndVersion{'C', 'S', 'L', '1', kCurrentVersion};
constexpr size_t kIvSize = kAesBlockSize;
constexpr size_t kHeaderSize = kMagicAndVersion.size() + kIvSize;
constexpr size_t kMasterKeySize = 32;

const Owned<Bytes> s_masterKeyOverride;

// The length check lets `DeriveKey` copy the key into its fixed array: 64 digits make 32 bytes,
// and the id takes the 4 after them.
Bytes ParseMasterKey(std::string_view hexDigits) {
  if (hexDigits.size() != 2 * kMasterKeySize) throw std::runtime_error("the level key is not 64 hexadecimal digits");
  return FromHex(hexDigits);
}

Bytes BuildMasterKey() {
  return s_masterKeyOverride->empty() ? ParseMasterKey(Platform::Get().GetSettings().LevelKey) : s_masterKeyOverride;
}

/// SHA-256 of the master key followed by the id, lowest byte first.
Bytes DeriveKey(int levelId) {
  Bytes masterKey = BuildMasterKey();
  std::array<uint8_t, kMasterKeySize + sizeof(uint32_t)> input{};
  // Declared after both buffers, so it clears them while they still exist, also when `Digest`
  // throws. `masterKey` is a copy, so an override survives the wipe.
  const ScopeExit wipe([&] {
    Wipe(masterKey);
    Wipe(input);
  });

  std::ranges::copy(masterKey, input.begin());
  // Level 258 gives the bytes 2, 1, 0, 0. Changing this order would change the key of existing
  // files.
  for (size_t i = 0; i < sizeof(uint32_t); ++i)
    input[kMasterKeySize + i] = static_cast<uint8_t>(static_cast<uint32_t>(levelId) >> (8 * i));
  return Digest(DigestKind::Sha256, input);
}

}  // namespace

LevelRecordPtr ZizoVazaLevelCrypto::TryDecrypt(int levelId, ByteView blob) {
  // The header takes 5 + 16 = 21 bytes. A file of just that size has no body, and a shorter one
  // would put the slices below out of range.
  if (blob.size() <= kHeaderSize) return nullptr;
  if (!std::ranges::equal(blob.first(kMagicAndVersion.size()), kMagicAndVersion)) return nullptr;

  // The key is derived inside the `try`, so an unusable master key also ends in null, just like a
  // damaged file.
  try {
    const ByteView iv = blob.subspan(kMagicAndVersion.size(), kIvSize);
    const Bytes plain = AesCbcDecrypt(DeriveKey(levelId), iv, blob.subspan(kHeaderSize));
    LevelRecordPtr record;
    return RemoteConfigHelper::TryDeserializeFromBytes(plain, record) ? record : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::optional<Bytes> ZizoVazaLevelCrypto::Encrypt(int levelId, const VarUrizlevelData& data) {
  const Bytes plain = RemoteConfigHelper::SerializeToBytes(data);
  if (plain.empty()) return std::nullopt;

  const Bytes iv = SecureRandomBytes(kIvSize);
  const Bytes body = AesCbcEncrypt(DeriveKey(levelId), iv, plain);
  Bytes file(kMagicAndVersion.begin(), kMagicAndVersion.end());
  file.insert(file.end(), iv.begin(), iv.end());
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

void ZizoVazaLevelCrypto::UseMasterKey(std::string_view hexDigits) { s_masterKeyOverride = ParseMasterKey(hexDigits); }

}  // namespace zv
