#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/scene/node.h"

namespace zv {

/// The phases of a frame that systems can join. In full, a frame is: `Input`, start hooks, updates, tasks and routines,
/// `Animation`, late updates, layout hooks, `Layout`, `Draw`, end-of-frame waits.
enum class Phase { Input, Animation, Layout, Draw };

/// The scene tree and the frame loop. There is one engine at a time, and it knows no window and no clock: whoever runs
/// it calls `Step` with the length of each frame.
class Engine {
 public:
  explicit Engine(std::uint64_t seed = 0);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Runs the quit hooks, destroys every node, then drops the flows that still wait and the systems.
  ~Engine();

  static Engine& Get();
  static bool Exists();

  void Step(float realSeconds);
  /// Calls `function` in that phase of every frame for as long as `owner` lives.
  template <class Owner, class Function>
  void Every(Phase phase, Owner* owner, Function function) {
    _phases[std::to_underlying(phase)].Connect(owner, std::move(function));
  }

  /// This engine's one `T`, default-constructed on first use: the home of state that must start afresh with an engine.
  template <class T>
  T& System() {
    std::shared_ptr<void>& system = _systems[typeid(T)];
    if (!system) {
      system = std::make_shared<T>();
      _systemOrder.emplace_back(typeid(T));
    }
    return *static_cast<T*>(system.get());
  }

  /// The parent of the scenes. A scene is a node whose children are its root nodes; destroying it unloads it.
  Node& Root() const { return *_root; }
  /// Adds a scene. It is built inactive, so its created and enabled hooks find all of it in place.
  Node& LoadScene(std::string name, const std::function<void(Node&)>& build, bool makeActive = false);
  /// Where new root nodes go. Once it is unloaded, the oldest loaded scene takes over.
  Node& ActiveScene() const;
  void SetActiveScene(Node& scene) { _activeScene = scene; }
  Node& PersistentScene() const { return *_persistentScene; }

  bool IsPaused() const { return _paused; }
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  /// Asks whoever runs the engine to stop after this frame.
  void RequestQuit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }

  /// For listeners that are no components. Each follows the components' hooks.
  Signal<bool> OnPause;
  Signal<> OnQuit;

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component& component);
  void Bury(std::shared_ptr<const void> object) { _graveyard.push_back(std::move(object)); }
  void EmptyGraveyard();
  void RunPhase(Phase phase);
  void RunStartHooks();
  void RunTick(Component::Tick tick, void (Component::*hook)());
  void ForEachCreated(const std::function<void(Component&)>& call);

  std::shared_ptr<Node> _root;
  Ref<Node> _persistentScene;
  Ref<Node> _activeScene;
  std::vector<Ref<Component>> _starting;
  std::array<std::vector<Ref<Component>>, Component::kTickCount> _ticking;
  std::array<Signal<>, 4> _phases;
  std::unordered_map<std::type_index, std::shared_ptr<void>> _systems;
  std::vector<std::type_index> _systemOrder;
  std::vector<std::shared_ptr<const void>> _graveyard;
  bool _paused = false;
  bool _focused = true;
  bool _quitRequested = false;
};

}  // namespace zv
