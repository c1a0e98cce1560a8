#pragma once

#include <functional>
#include <string>

namespace zv {

class Node;

/// The asset from which a scene is made. Loading it from the store changes nothing until it is activated.
struct SceneAsset {
  std::string key;
  /// Adds the root nodes to the scene's own node.
  std::function<void(Node&)> build;

  /// Adds the scene beside those that are loaded. Destroying the returned node unloads it.
  Node& Activate(bool makeActiveScene) const;
};

/// Puts a `SceneAsset` into the asset store.
void AddScene(const std::string& key, std::function<void(Node&)> build);

}  // namespace zv
