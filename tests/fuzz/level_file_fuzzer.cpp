// Packaged level files. The cipher turns any change into noise, so the body is also fed without it.

#include "board/level/level_crypto.h"
#include "engine/serial/message_pack.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/level_checks.h"
#include "remoteconfig/remote_config_helper.h"

namespace zv::fuzz {
namespace {

constexpr int kLevelId = 1;
constexpr size_t kKeyDigits = 64;

}  // namespace

std::vector<Bytes> Seeds() {
  ZizoVazaLevelCrypto::UseMasterKey(std::string(kKeyDigits, '7'));
  const std::vector<LevelRecordPtr> levels = SeedLevels();
  std::vector<Bytes> seeds{ZizoVazaLevelCrypto::Encrypt(kLevelId, *levels.front()).value()};
  for (const LevelRecordPtr& level : levels) {
    seeds.push_back(RemoteConfigHelper::SerializeToBytes(level));
    seeds.push_back(ToMessagePack(level));
  }
  return seeds;
}

void Feed(ByteView input) {
  LevelRecordPtr level = ZizoVazaLevelCrypto::TryDecrypt(kLevelId, input);
  if (!level) RemoteConfigHelper::TryDeserializeFromBytes(input, level);
  if (level) CheckLevel(*level);
}

}  // namespace zv::fuzz
