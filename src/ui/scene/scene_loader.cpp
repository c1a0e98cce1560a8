/*
 * Loads scenes from the asset store, keeps track of those that are up, and moves the loading
 * screen along with them. `LoadAsync` and `LoadAdditiveAsync` both go through `LoadScene`, record
 * the new root node in the shared `Scenes` state, then run the scene's initializer. `LoadScene`
 * raises `isManaging`, and a successful load leaves it raised: `FinishLoading` lowers it, called
 * by the initializer through the callback it is given, or directly when the scene has none.
 */
#include "ui/scene/scene_loader.h"

#include <map>
#include <set>

#include "core/log/log_helper.h"
#include "core/scene/scene_initializer.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/scene_asset.h"
#include "engine/scene/engine.h"
#include "ui/overlay/loading_screen.h"

namespace zv {
namespace {

/// The rest of the bar belongs to the scene's own start-up.
constexpr float kLoadedProgress = 0.9f;

struct Scenes {
  bool isManaging = false;
  Ref<Node> single;
  // `std::less<>` lets `IsLoaded` search with a `string_view` without building a string.
  std::map<std::string, Ref<Node>, std::less<>> additive;
  std::set<std::string> loadingAdditive;
};

Scenes& State() { return Engine::Get().System<Scenes>(); }

std::string_view NameOf(AssetStatus status) {
  switch (status) {
    case AssetStatus::Succeeded:
      return "Succeeded";
    case AssetStatus::Failed:
      return "Failed";
    case AssetStatus::None:
      break;
  }
  return "None";
}

Task<std::shared_ptr<SceneAsset>> WaitForLoad(AssetHandle handle, float fromProgress) {
  while (!handle.IsDone()) {
    // The asset's progress is squeezed into what is left below `kLoadedProgress`: from 0.5, a
    // half-loaded asset shows 0.5 + 0.4 * 0.5 = 0.7.
    LoadingScreen::Instance().SetProgress(Lerp(fromProgress, kLoadedProgress, handle.PercentComplete()));
    co_await NextFrame();
  }
  if (const AssetStatus status = handle.Status(); status != AssetStatus::Succeeded) {
    LogHelper::LogErrorFormat("[SceneLoader] Failed to load scene. Status: {0}", NameOf(status));
  }
  co_return handle.Asset<SceneAsset>();
}

/// A scene that cannot be built has failed to load just as much as one that is missing.
Task<Ref<Node>> LoadScene(std::string key, bool active, float fromProgress, bool showLoading) {
  State().isManaging = true;
  if (showLoading) co_await LoadingScreen::Instance().ShowAsync();

  // Stands when the asset comes back null; an exception from `Activate` replaces it.
  std::string reason = "the asset store does not have it";
  if (const auto asset = co_await WaitForLoad(AssetStore::Load<SceneAsset>(key), fromProgress)) {
    try {
      co_return asset->Activate(active);
    } catch (const std::exception& error) {
      reason = error.what();
    }
  }
  // The clean-up sits after the `try` because C++ does not allow `co_await` inside a catch
  // handler.
  State().isManaging = false;
  co_await LoadingScreen::Instance().HideAsync();
  throw SceneLoadError(fmt::format("The scene \"{}\" cannot be loaded: {}", key, reason));
}

Task<> RunSceneInitializer(const Node& scene) {
  ISceneInitializer* initializer = SceneLoader::FindInitializerInScene(scene);
  return initializer ? initializer->InitializeAsync(&SceneLoader::FinishLoading) : SceneLoader::FinishLoading();
}

}  // namespace

bool SceneLoader::IsManagingScene() { return State().isManaging; }

bool SceneLoader::IsLoaded(std::string_view key) { return State().additive.contains(key); }

Task<> SceneLoader::LoadAsync(std::string key, float fromProgress) {
  LogHelper::LogFormat("[SceneLoader] Loading: {}", key);
  const Ref<Node> scene = co_await LoadScene(key, true, fromProgress, true);
  // The old scene goes only once the new one is active, so a load that throws leaves it in place.
  if (const Ref<Node> previous = std::exchange(State().single, scene)) previous->Destroy();
  co_await RunSceneInitializer(*scene);
}

Task<> SceneLoader::LoadAdditiveAsync(std::string key, bool active, float fromProgress, bool showLoading) {
  // `loadingAdditive` covers the time before the key reaches `additive`, so a second call during
  // the load is refused too.
  if (IsLoaded(key) || !State().loadingAdditive.insert(key).second) {
    LogHelper::LogWarningFormat("[SceneLoader] Scene already loaded additively: {}", key);
    co_return;
  }
  LogHelper::LogFormat("[SceneLoader] Loading additive: {}", key);
  Ref<Node> scene;
  try {
    scene = co_await LoadScene(key, active, fromProgress, showLoading);
  } catch (...) {
    // Without this, a key that failed once would be refused for good.
    State().loadingAdditive.erase(key);
    throw;
  }
  State().loadingAdditive.erase(key);
  // Recorded before the initializer runs, so `IsLoaded` is already true for it.
  State().additive.emplace(key, scene);
  co_await RunSceneInitializer(*scene);
}

Task<> SceneLoader::UnloadAdditiveAsync(std::string key, bool showLoading) {
  if (!IsLoaded(key)) {
    LogHelper::LogWarningFormat("[SceneLoader] Additive scene not found: {}", key);
    co_return;
  }
  if (showLoading) co_await LoadingScreen::Instance().ShowAsync();
  // The key may have gone while the loading screen was appearing; `extract` then gives an empty
  // handle and nothing is destroyed.
  if (const auto entry = State().additive.extract(key); entry && entry.mapped()) entry.mapped()->Destroy();
  LogHelper::LogFormat("[SceneLoader] Unloaded additive: {}", key);
  if (showLoading) co_await FinishLoading();
}

Task<> SceneLoader::FinishLoading() {
  LoadingScreen::Instance().SetProgress(1);
  State().isManaging = false;
  return LoadingScreen::Instance().HideAsync();
}

ISceneInitializer* SceneLoader::FindInitializerInScene(const Node& scene) {
  return scene.GetInChildren<ISceneInitializer>();
}

}  // namespace zv
