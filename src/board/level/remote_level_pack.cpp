/*
 * Keeps one merged pack of remote levels, which the two callbacks given to the remote
 * configuration in Register empty and refill; both getters read that pack and answer null or
 * nothing while it is empty.
 */
#include "board/level/remote_level_pack.h"

#include "board/level/level_chunks.h"
#include "engine/base/process_state.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {
namespace {

const Owned<std::optional<LevelRemoteConfigData>> s_pack;

}  // namespace

// The pointer leads into the pack itself, so it must not be kept across a reset.
const LevelRemoteConfigData* RemoteLevelPack::GetLevelRemoteDataConfig() { return *s_pack ? &**s_pack : nullptr; }

std::optional<int> RemoteLevelPack::GetLevelDifficultRemoteConfig(int levelId) {
  const LevelRecordPtr level = *s_pack ? (*s_pack)->TryGetLevelRemoteConfig(levelId) : nullptr;
  if (!level) return {};
  return static_cast<int>(level->difficulty);
}

void RemoteLevelPack::Register() {
  MFirebaseRemoteConfig::AddRecords([] { s_pack = std::nullopt; }, [] { s_pack = ConvertLevelRemoteData(); });
}

}  // namespace zv
