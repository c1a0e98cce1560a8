// Remote level chunks. An input is tried as a chunk's text, and as the bytes which that text stands for.

#include "board/level/level_remote_config_data.h"
#include "engine/serial/message_pack.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/level_checks.h"
#include "remoteconfig/remote_config_helper.h"

namespace zv::fuzz {

std::vector<Bytes> Seeds() {
  std::vector<Bytes> seeds;
  for (const LevelRecordPtr& level : SeedLevels()) {
    LevelRemoteConfigData chunk{.maxLevel = level->id};
    chunk.levelRemoteConfigs.push_back(level);
    seeds.push_back(ToBytes(RemoteConfigHelper::SerializeToBase64(chunk)));
    seeds.push_back(RemoteConfigHelper::SerializeToBytes(chunk));
    seeds.push_back(ToMessagePack(chunk));
  }
  return seeds;
}

void Feed(ByteView input) {
  LevelRemoteConfigData chunk;
  if (!RemoteConfigHelper::TryDeserializeFromBase64(AsText(input), chunk))
    RemoteConfigHelper::TryDeserializeFromBytes(input, chunk);
  for (const LevelRecordPtr& level : chunk.levelRemoteConfigs) {
    if (level) CheckLevel(*level);
  }
}

}  // namespace zv::fuzz
