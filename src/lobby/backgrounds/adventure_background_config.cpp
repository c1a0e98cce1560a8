/*
 * Checks that a background's rig is usable; an empty key skips the store lookup.
 */
#include "lobby/backgrounds/adventure_background_config.h"

#include "engine/assets/asset_store.h"
#include "engine/rig/rig_data.h"

namespace zv {

bool AdventureBackgroundRef::HasSkeleton() const {
  return !skeleton.empty() && AssetStore::Get<RigData>(skeleton) != nullptr;
}

}  // namespace zv
