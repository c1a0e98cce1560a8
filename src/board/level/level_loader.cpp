/*
 * Supplies the record that a board is built from, and holds a capacity bonus until its level asks
 * for it. Remote and packaged records both pass the size limits before they are handed out. The
 * cache belongs to one loader, while the pending bonus is shared by the whole process.
 */
#include "board/level/level_loader.h"

#include <algorithm>
#include <utility>

#include "board/level/level_crypto.h"
#include "board/level/level_limits.h"
#include "core/assets/asset_service.h"
#include "engine/assets/text_asset.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "playerdata/services/player_service.h"

namespace zv {
namespace {

/// A one-time bonus of path capacity for one level; -1 is no level.
const Owned<int> s_pendingCapacityBoost{0};
const Owned<int> s_pendingBoostLevelId{-1};

/// Logs why not.
bool IsSafeToBuild(const VarUrizlevelData& level, std::string_view source) {
  const std::optional<std::string> excess = FindExceededLimit(level);
  if (excess) Log::Error(fmt::format("[ZizoVaza] Refused {}: {}", source, *excess));
  return !excess;
}

/// An unsafe record counts as absent, so that the packaged level is played in its place.
LevelRecordPtr FindRemoteLevel(int levelId) {
  const auto& levels = PlayerService::RemoteLevels();
  const auto entry = levels.find(levelId);
  if (entry == levels.end() || !entry->second) return nullptr;
  return IsSafeToBuild(*entry->second, fmt::format("remote level {}", levelId)) ? entry->second : nullptr;
}

}  // namespace

ZizoVazaLevelLoader::ZizoVazaLevelLoader(ZizoVazaLevelSource source, std::string jsonSourceFolder)
    : _source(source), _jsonSourceFolder(std::move(jsonSourceFolder)) {}

Task<LevelRecordPtr> ZizoVazaLevelLoader::LoadAsync(int levelId) { return LoadFromAddressableAsync(levelId); }

Task<LevelRecordPtr> ZizoVazaLevelLoader::LoadFromAddressableAsync(int levelId) {
  // Asked before the cache, so a remote level that arrives later takes over from a cached packaged
  // one. Remote records are not cached themselves.
  if (LevelRecordPtr remote = FindRemoteLevel(levelId)) co_return remote;
  if (_cachedLevel && _cachedLevelId == levelId) co_return _cachedLevel;

  const std::string key = LevelAssetKey(levelId);
  const std::shared_ptr<TextAsset> file = co_await AssetService::LoadAsync<TextAsset>(key);
  if (!file) {
    Log::Error(fmt::format("[ZizoVaza] Cannot load level blob '{}'", key));
    co_return nullptr;
  }
  // Released before decryption, so the early returns below need no clean-up; `file` still holds
  // its share.
  AssetService::Unload(key);

  LevelRecordPtr level = ZizoVazaLevelCrypto::TryDecrypt(levelId, file->bytes);
  if (!level) {
    Log::Error(fmt::format("[ZizoVaza] Cannot decrypt level blob '{}' (file hỏng hoặc bị sửa)", key));
    co_return nullptr;
  }
  if (!IsSafeToBuild(*level, DescribeSource(levelId))) co_return nullptr;
  // Reached after decryption and the limits have passed, so a failed load leaves the earlier entry
  // in place. The id and the record change together, with no suspension between them.
  _cachedLevelId = levelId;
  _cachedLevel = level;
  co_return level;
}

std::string ZizoVazaLevelLoader::DescribeSource(int levelId) const {
  return fmt::format("addressable '{}'", LevelAssetKey(levelId));
}

void ZizoVazaLevelLoader::GrantCapacityBoost(int amount, int levelId) {
  // A negative amount becomes 0, which also cancels a bonus that was waiting.
  s_pendingCapacityBoost = std::max(0, amount);
  s_pendingBoostLevelId = levelId;
}

int ZizoVazaLevelLoader::ConsumeCapacityBoost(int currentLevelId) {
  // After a grant of 10 for level 7, level 8 gets 0 and the bonus stays; level 7 gets 10, and 0
  // when it asks again.
  if (s_pendingCapacityBoost <= 0 || s_pendingBoostLevelId != currentLevelId) return 0;
  s_pendingBoostLevelId = -1;
  return std::exchange(*s_pendingCapacityBoost, 0);
}

}  // namespace zv
