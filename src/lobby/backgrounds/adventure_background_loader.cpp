/*
 * Loads lobby backgrounds on demand and shares each one among its holders by counting them per
 * type. Each `Acquire` needs one matching `Release`.
 */
#include "lobby/backgrounds/adventure_background_loader.h"

#include "core/log/log_helper.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/sprite_atlas.h"
#include "engine/rig/rig_data.h"

namespace zv {

AdventureBackgroundLoader::Entry AdventureBackgroundLoader::Load(const AdventureBackgroundRef& background) {
  Entry entry{.handle = background.HasSkeleton() ? AssetStore::Load<RigData>(background.skeleton)
                                                 : AssetStore::Load<SpriteAtlas>(background.lobby)};
  entry.handle.WaitForCompletion();
  entry.assets.Skeleton = entry.handle.Asset<RigData>();
  // The sprite belongs to the atlas, so it is to be used only while the entry's handle is held.
  if (const auto atlas = entry.handle.Asset<SpriteAtlas>()) entry.assets.Lobby = atlas->Find("picture");
  if (!entry.assets.Skeleton && !entry.assets.Lobby)
    LogHelper::LogErrorFormat("[Adventure] Cannot load the background {0}", background.type);
  return entry;
}

AdventureBackgroundAssets AdventureBackgroundLoader::Acquire(const AdventureBackgroundRef& background) {
  // A failed load is kept as well, and is not tried again until its last holder lets go.
  if (!_entries.contains(background.type)) _entries.emplace(background.type, Load(background));
  Entry& entry = _entries.at(background.type);
  ++entry.count;
  return entry.assets;
}

void AdventureBackgroundLoader::Release(AdventureBackgroundType type) {
  const auto found = _entries.find(type);
  // With two holders, the first release takes the count from 2 to 1 and stops here; the second
  // reaches 0 and unloads.
  if (found == _entries.end() || --found->second.count > 0) return;
  found->second.handle.Release();
  _entries.erase(found);
}

}  // namespace zv
