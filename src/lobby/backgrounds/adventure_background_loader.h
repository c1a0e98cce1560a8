#pragma once

#include <map>
#include <memory>

#include "engine/assets/asset_handle.h"
#include "lobby/backgrounds/adventure_background_config.h"

namespace zv {

struct RigData;
struct Sprite;

/// One of the two is set, unless the load has failed.
struct AdventureBackgroundAssets {
  const Sprite* Lobby = nullptr;
  std::shared_ptr<const RigData> Skeleton;
};

/// Keeps a background loaded from its first `Acquire` to its last `Release`.
class AdventureBackgroundLoader {
 public:
  /// The first holder holds up the frame until it has loaded.
  AdventureBackgroundAssets Acquire(const AdventureBackgroundRef& background);
  /// Does nothing for one that nobody holds.
  void Release(AdventureBackgroundType type);

 private:
  struct Entry {
    int count = 0;
    AssetHandle handle;
    AdventureBackgroundAssets assets;
  };

  static Entry Load(const AdventureBackgroundRef& background);

  std::map<AdventureBackgroundType, Entry> _entries;
};

}  // namespace zv
