#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/values/ordered_map.h"

namespace zv {

class PoolHolder;
struct Template;

/// One pool of nodes for each template key of the asset store. A spawned node is active and a root of the active
/// scene, so it goes away with that scene; an idle one waits under the service, which outlives scenes.
class PoolService final : public Component {
 public:
  /// Made on first use; null once it has been destroyed, as the app ends.
  static PoolService* Instance();

  /// The oldest idle instance, or a new one; null when the key has no template.
  static Node* Spawn(std::string_view key);
  template <class T>
  static T* Spawn(std::string_view key) {
    const Node* instance = Spawn(key);
    return instance ? instance->Get<T>() : nullptr;
  }
  static Task<Ref<Node>> SpawnAsync(std::string key);
  /// Deactivates the instance and keeps it for a later spawn. One that has been destroyed is ignored.
  static void Despawn(std::string_view key, const Ref<Node>& instance);

  /// Destroys the idle instances and unloads the template. Instances in use are left alone.
  static void ReleasePool(std::string_view key);
  static void ReleaseAllPool();

 private:
  void OnDestroy() override;
  static std::shared_ptr<PoolHolder> PoolOf(std::string_view key);
  /// Makes the key's pool, unless another spawn has done so while the template loaded.
  static Node* SpawnFrom(std::string_view key, std::shared_ptr<const Template> source);

  OrderedMap<std::string, std::shared_ptr<PoolHolder>> _poolDictionary;
};

}  // namespace zv
