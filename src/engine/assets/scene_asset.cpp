/*
 * Registers scenes in the store as ready-made `SceneAsset` objects; the engine runs `build` only
 * for one that is activated.
 */
#include "engine/assets/scene_asset.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/engine.h"

namespace zv {

Node& SceneAsset::Activate(bool makeActiveScene) const { return Engine::Get().LoadScene(key, build, makeActiveScene); }

void AddScene(const std::string& key, std::function<void(Node&)> build) {
  AssetStore::Add(key, std::make_shared<SceneAsset>(key, std::move(build)));
}

}  // namespace zv
