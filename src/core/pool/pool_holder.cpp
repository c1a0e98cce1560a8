/*
 * Reuses idle nodes before building new ones from the template. Idle nodes are inactive and sit
 * under the pool's container until they are spawned again.
 */
#include "core/pool/pool_holder.h"

#include "core/log/log_helper.h"
#include "engine/assets/template.h"
#include "engine/scene/engine.h"

namespace zv {

PoolHolder::PoolHolder(std::shared_ptr<const Template> source, Node& parent, std::string_view key)
    : _template(std::move(source)), _container(parent.AddChild(fmt::format("[Pool] {}", key))) {}

Node* PoolHolder::Spawn() {
  if (!_template) {
    Clear();
    return nullptr;
  }
  while (!_queue.empty()) {
    const Ref<Node> idle = _queue.front();
    _queue.pop_front();
    // An idle node may have been destroyed while it waited; its reference is then empty and the
    // next one is tried.
    if (idle) return &idle->SetParent(Engine::Get().ActiveScene(), true).SetActive(true);
  }
  return &_template->Instantiate();
}

void PoolHolder::DeSpawn(Node& instance) {
  instance.SetActive(false);
  // Its disable hooks may have destroyed it.
  if (instance.IsDestroyed() || !_container) return;
  instance.SetParent(*_container, true);
  // Queued twice, one node would be handed to two callers.
  if (std::ranges::any_of(_queue, [&](const Ref<Node>& idle) { return idle.Get() == &instance; })) {
    LogHelper::LogWarningFormat("Pool had item : {}", instance.Name());
  } else {
    _queue.emplace_back(instance);
  }
}

void PoolHolder::Clear() {
  _template.reset();
  // The queue is emptied before anything is destroyed, so code that runs during destruction finds
  // no idle nodes here.
  for (const Ref<Node>& idle : std::exchange(_queue, {})) {
    if (idle) idle->Destroy();
  }
  if (_container) _container->Destroy();
}

}  // namespace zv
