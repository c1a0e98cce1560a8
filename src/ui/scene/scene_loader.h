#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/task/task.h"

namespace zv {

class ISceneInitializer;
class Node;

/// The asset store could not load a scene.
class SceneLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Loads scenes by key, drives the loading screen meanwhile, and hands each new scene to its `ISceneInitializer`.
/// A load that fails is logged, hides the loading screen and throws `SceneLoadError`.
class SceneLoader {
 public:
  /// From the start of a load until `FinishLoading`, or its failure.
  static bool IsManagingScene();
  static bool IsLoaded(std::string_view key);

  /// Replaces the scene that the previous call loaded.
  static Task<> LoadAsync(std::string key, float fromProgress = 0);
  /// Adds a scene; `active` makes new nodes go there. A key that is loaded or loading is refused with a warning.
  static Task<> LoadAdditiveAsync(std::string key, bool active, float fromProgress, bool showLoading);
  static Task<> UnloadAdditiveAsync(std::string key, bool showLoading);

  /// Fills the progress bar and fades the loading screen out.
  static Task<> FinishLoading();
  /// The first one on an active node, depth first, or null.
  static ISceneInitializer* FindInitializerInScene(const Node& scene);
};

}  // namespace zv
