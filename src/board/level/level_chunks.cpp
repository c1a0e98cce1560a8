/*
 * Gathers the level chunks from a fixed range of remote configuration keys, decodes each one that
 * has text and merges them in index order. The order matters, because a level already taken from a
 * lower index is kept. A chunk that fails to decode ends the whole merge with an exception that
 * names its key.
 */
#include "board/level/level_chunks.h"

#include "core/log/log_helper.h"
#include "remoteconfig/m_firebase_remote_config.h"
#include "remoteconfig/remote_config_helper.h"

namespace zv {
namespace {

constexpr int kChunkCount = 100;

std::string ChunkKey(int index) {
  constexpr std::string_view kFirst = RemoteConfigParam::LEVEL_REMOTE_CONFIG;
  // Index 0 has the bare name; index 1 adds `_1`, and so on.
  return index == 0 ? std::string(kFirst) : fmt::format("{0}_{1}", kFirst, index);
}

LevelRemoteConfigData DecodeChunk(std::string_view key, std::string_view text) try {
  auto chunk = RemoteConfigHelper::DeserializeFromBase64<std::optional<LevelRemoteConfigData>>(text);
  if (!chunk || chunk->levelRemoteConfigs.IsNull()) throw std::runtime_error("it has no list of levels");
  // The merge reads `level->id` without a test, so a nil has to be caught here.
  if (std::ranges::count(chunk->levelRemoteConfigs, nullptr) > 0) throw std::runtime_error("one of its levels is nil");
  return *std::move(chunk);
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("the level chunk {} is damaged: {}", key, error.what()));
}

}  // namespace

std::optional<LevelRemoteConfigData> ConvertLevelRemoteData() {
  std::optional<LevelRemoteConfigData> pack;
  for (int index = 0; index < kChunkCount; ++index) {
    const std::string key = RemoteConfigParam::GetRemoteConfigKey(ChunkKey(index));
    const std::string text = MFirebaseRemoteConfig::GetStringValue(key);
    // A gap does not end the search: chunk 2 is still merged when chunk 1 is empty.
    if (text.empty()) continue;

    const LevelRemoteConfigData chunk = DecodeChunk(key, text);
    if (!pack) pack = LevelRemoteConfigData{};
    // Later chunks leave `maxLevel` alone; it stays 0 when chunk 0 holds no text.
    if (index == 0) pack->maxLevel = chunk.maxLevel;
    for (const LevelRecordPtr& level : chunk.levelRemoteConfigs) {
      if (pack->levelRemoteConfigsDict.try_emplace(level->id, level).second) pack->levelRemoteConfigs.push_back(level);
    }
    LogHelper::LogFormat("[RemoteConfig] Load level remote config index {} (key={}, levels={})", index, key,
                         chunk.levelRemoteConfigs.size());
  }

  if (pack) {
    LogHelper::Log("[RemoteConfig] Convert LevelRemoteData Success");
  } else {
    LogHelper::LogError("Don't have any level remote data");
  }
  return pack;
}

}  // namespace zv
