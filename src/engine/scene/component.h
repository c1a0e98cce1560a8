#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/task/routine.h"
#include "engine/task/task.h"

namespace zv {

class Node;

/// A piece of behaviour or looks on a node, made with `Node::Add`. The constructor only sets fields: the node is there
/// from `Build` on. An exception from any hook but `Build` is logged, and the frame goes on.
class Component : public Tracked, public std::enable_shared_from_this<Component> {
 public:
  /// Throws once the component is destroyed.
  Node& GetNode() const {
    if (!_node) ThrowDeadRef(true);
    return *_node;
  }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active along with all its ancestors, and not destroyed.
  bool IsActiveAndEnabled() const { return _running; }
  /// Takes the component off its node. Does nothing the second time.
  void Destroy();
  CancelToken DestroyToken() const { return CancelToken::OnDestroy(*this); }

  /// Runs `routine` up to its first wait. On a component that is not active and enabled, it never runs.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  /// Makes the component's children and siblings. Runs inside `Node::Add`, also on an inactive node.
  virtual void Build() {}
  /// Once, as soon as the node is active: inside `Node::Add`, or else when the node is first activated.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the component's first update.
  virtual void OnStart() {}
  /// Every frame while it is active and enabled, in the order of enabling. Overrides never call these three.
  virtual void OnUpdate() { _ticks[kUpdate] = false; }
  virtual void OnLateUpdate() { _ticks[kLateUpdate] = false; }
  /// After the late updates, for components that place others.
  virtual void OnLayout() { _ticks[kLayout] = false; }
  virtual void OnDisable() {}
  /// Only after `OnCreate`. The whole subtree that is being destroyed is still there.
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  /// For `Node::Clone`: adds a component with the same settings to `node`. One that leaves this out is not cloned.
  virtual void CloneTo(Node& /*node*/) const {}

 private:
  friend class Engine;
  friend class Node;
  enum Tick { kUpdate, kLateUpdate, kLayout, kTickCount };

  /// Runs the hooks that bring the component in line with its own and its node's state.
  void Refresh();
  void RunDestroyHooks();
  void Detach();

  Node* _node = nullptr;
  std::vector<RoutineHandle> _routines;
  bool _enabled = true;
  bool _built = false;
  bool _created = false;
  bool _started = false;
  bool _running = false;
  bool _dying = false;
  /// A tick hook that is not overridden switches itself off, so idle components cost nothing.
  bool _ticks[kTickCount] = {true, true, true};
  bool _listed[kTickCount] = {};
};

}  // namespace zv
