/*
 * Drives a component's hooks from its flags. `Refresh` compares what the component should be with
 * what it is and runs the create, enable and disable hooks that close the gap. Destruction runs
 * the remaining hooks while the node is still reachable, then detaches the component and leaves it
 * with the engine, which frees it later.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace zv {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::Refresh() {
  if (!_built) return;
  const auto isOnActiveNode = [this] { return _node && !_dying && _node->IsActiveInHierarchy(); };
  if (!_created && isOnActiveNode()) {
    _created = true;
    Guarded([this] { OnCreate(); });
  }
  // The node is asked again, because `OnCreate` may have deactivated or destroyed it. `_running`
  // flips before its hook, so a nested call sees the new state.
  if (_running == (_enabled && isOnActiveNode())) return;
  _running = !_running;
  if (_running) {
    Engine::Get().Enlist(*this);
    Guarded([this] { OnEnable(); });
  } else {
    StopAllRoutines();
    Guarded([this] { OnDisable(); });
  }
}

void Component::Destroy() {
  if (!_node || _dying) return;
  RunDestroyHooks();
  if (!_node) return;  // a hook destroyed the node as well
  Node& node = *_node;
  Detach();
  std::erase_if(node._components, [this](const auto& component) { return component.get() == this; });
}

void Component::RunDestroyHooks() {
  if (std::exchange(_dying, true)) return;
  Refresh();
  if (_created) Guarded([this] { OnDestroy(); });
}

void Component::Detach() {
  _node = nullptr;
  EndLife();
  Engine::Get().Bury(shared_from_this());
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_running) return {};
  const auto flow = std::move(routine._flow);
  const RoutineHandle handle(flow);
  // Finished routines are swept out here, which keeps the list from growing.
  std::erase_if(_routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
  _routines.push_back(handle);
  flow->Resume();
  return handle;
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

}  // namespace zv
