/*
 * Keeps one handle for each key in a shared map and takes every load through the same steps: look
 * up, start, wait, log the outcome. The blocking and the awaiting path differ in how they wait. A
 * failed load loses its entry, so the next request tries again. Sprites that were found are
 * remembered in a second map, which unloading leaves alone.
 */
#include "core/assets/asset_service.h"

#include <map>

#include "core/log/log_helper.h"
#include "core/types/booster_type.h"
#include "engine/assets/sprite_atlas.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/process_state.h"
#include "engine/rig/rig_data.h"
#include "engine/values/text.h"

namespace zv {
namespace {

// The transparent comparison lets a map be searched with a string view, without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

const Owned<ByName<AssetHandle>> s_handles;
const Owned<ByName<ByName<const Sprite*>>> s_atlasSpriteCache;

const Sprite* TryGetCachedSprite(std::string_view atlasName, std::string_view name) {
  const auto atlas = s_atlasSpriteCache->find(atlasName);
  if (atlas == s_atlasSpriteCache->end()) return nullptr;
  const auto sprite = atlas->second.find(name);
  return sprite == atlas->second.end() ? nullptr : sprite->second;
}

// Only hits are remembered: a name that the atlas lacks is looked up again on each request.
const Sprite* GetAndCacheSprite(const SpriteAtlas* spriteAtlas, std::string_view atlas, std::string_view name) {
  const Sprite* sprite = spriteAtlas ? spriteAtlas->Find(name) : nullptr;
  if (sprite) (*s_atlasSpriteCache)[std::string(atlas)][std::string(name)] = sprite;
  return sprite;
}

}  // namespace

AssetHandle AssetService::HandleOf(std::string_view key) {
  const auto entry = s_handles->find(key);
  return entry == s_handles->end() ? AssetHandle() : entry->second;
}

AssetHandle AssetService::LoadHandle(std::string_view key, Kind kind) {
  AssetHandle existing = HandleOf(key);
  // Joins a load that an awaiting caller has already started, instead of starting a second one.
  existing.WaitForCompletion();
  // Fails for an absent key, and also when the key holds an asset of another type; that one is
  // then released and replaced by the new load.
  if (kind.isHeldBy(existing)) return existing;

  const AssetHandle handle = StartLoad(key, kind);
  handle.WaitForCompletion();
  FinishLoad(key, handle);
  return handle;
}

// The key is taken by value because the coroutine still needs it after it has been suspended.
Task<AssetHandle> AssetService::LoadHandleAsync(std::string key, Kind kind) {
  // Another caller may replace the load that this one has joined.
  while (IsLoading(key)) co_await HandleOf(key).WhenDone();
  if (const AssetHandle existing = HandleOf(key); kind.isHeldBy(existing)) co_return existing;

  const AssetHandle handle = StartLoad(key, kind);
  co_await handle.WhenDone();
  FinishLoad(key, handle);
  co_return handle;
}

AssetHandle AssetService::StartLoad(std::string_view key, Kind kind) {
  // Releases what the key held before; overwriting the entry below would otherwise drop that
  // handle without a release.
  Unload(key);
  const AssetHandle handle = kind.start(key);
  s_handles->insert_or_assign(std::string(key), handle);
  return handle;
}

void AssetService::FinishLoad(std::string_view key, const AssetHandle& handle) {
  if (handle.Status() == AssetStatus::Succeeded) {
    LogHelper::LogFormat("[Asset] Loaded: {}", key);
    return;
  }
  LogHelper::LogErrorFormat("[Asset] Failed to load: {}", key);
  // A handle that was unloaded while it ran has no entry any more: one under its key belongs to a later load.
  if (handle.IsValid()) s_handles->erase(std::string(key));
}

// The validity test is needed because a key without an entry yields an empty handle, which counts
// as done.
bool AssetService::IsCached(std::string_view key) {
  const AssetHandle handle = HandleOf(key);
  return handle.IsValid() && handle.IsDone();
}

bool AssetService::IsLoading(std::string_view key) { return !HandleOf(key).IsDone(); }

void AssetService::Unload(std::string_view key) {
  const auto entry = s_handles->find(key);
  if (entry == s_handles->end()) return;
  LogHelper::LogFormat("[Asset] Unloaded: {}", key);
  // The entry leaves the map before the release, so a lookup made during the release no longer
  // finds it.
  s_handles->extract(entry).mapped().Release();
}

void AssetService::UnloadMany(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) Unload(key);
}

void AssetService::UnloadAll() {
  for (const auto& [key, handle] : std::exchange(*s_handles, {})) handle.Release();
  LogHelper::Log("[Asset] Unloaded all");
}

std::shared_ptr<AudioClip> AssetService::LoadSound(std::string_view key) { return Load<AudioClip>(key); }

Task<std::shared_ptr<AudioClip>> AssetService::LoadSoundAsync(std::string key) {
  return LoadAsync<AudioClip>(std::move(key));
}

std::shared_ptr<RigData> AssetService::LoadBoosterSkeleton(BoosterType boosterType) {
  return Load<RigData>(ToLower(NameOf(boosterType)));
}

std::shared_ptr<SpriteAtlas> AssetService::LoadSpriteAtlas(std::string_view key) { return Load<SpriteAtlas>(key); }

const Sprite* AssetService::LoadSprite(std::string_view atlasKey, std::string_view spriteKey) {
  // A remembered sprite is returned without touching the atlas, so it does not bring an unloaded
  // atlas back; a new name does.
  if (const Sprite* cached = TryGetCachedSprite(atlasKey, spriteKey)) return cached;
  return GetAndCacheSprite(LoadSpriteAtlas(atlasKey).get(), atlasKey, spriteKey);
}

}  // namespace zv
