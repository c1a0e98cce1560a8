/*
 * Runs the frame loop over the scene tree and owns what must outlast a single hook. Components
 * enter through `Enlist`, wait for their start hook, and are then called from one list for each
 * kind of tick. Destroyed objects go to the graveyard and are freed at the end of the frame, so
 * raw pointers held while hooks run still point at memory that exists.
 */
#include "engine/scene/engine.h"

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/base/random.h"
#include "engine/base/time.h"

namespace zv {
namespace {

const Owned<Engine*> current{nullptr};

}  // namespace

Engine::Engine(std::uint64_t seed) {
  if (*current) throw std::logic_error("an engine is already running");
  current = this;
  Time::Reset();
  Random::SeedAll(seed);
  _root.reset(new Node("", nullptr));
  _persistentScene = _root->AddChild("Persistent");
}

Engine::~Engine() {
  // A phone sends an app away before it ends it, and what the game does then, such as scheduling its reminders, must
  // happen on a normal exit too.
  SetFocused(false);
  SetPaused(true);
  ForEachCreated([](Component& component) { component.OnAppQuit(); });
  Guarded([this] { OnQuit.Emit(); });
  // Newest scene first: the older ones hold what it relies on.
  while (_root->ChildCount() > 0) _root->Child(_root->ChildCount() - 1).Destroy();
  _root->Destroy();
  // Systems go in reverse order of creation. Each round first drops the flows and objects left so
  // far, while the remaining systems still exist. The two calls after the loop clear up after the
  // last system.
  do {
    Scheduler::Clear();
    EmptyGraveyard();
    if (!_systemOrder.empty()) {
      const auto system = _systems.extract(_systemOrder.back());
      _systemOrder.pop_back();
    }
  } while (!_systemOrder.empty());
  EmptyGraveyard();
  Scheduler::Clear();
  current = nullptr;
}

Engine& Engine::Get() {
  if (!*current) throw std::logic_error("no engine is running");
  return **current;
}

bool Engine::Exists() { return ProcessState::Exists() && *current != nullptr; }

void Engine::Step(float realSeconds) {
  Time::Advance(realSeconds);
  RunPhase(Phase::Input);
  RunStartHooks();
  RunTick(Component::kUpdate, &Component::OnUpdate);
  Scheduler::Run(WaitPhase::Update);
  RunPhase(Phase::Animation);
  // What was made during this frame is started before it is first drawn.
  RunStartHooks();
  RunTick(Component::kLateUpdate, &Component::OnLateUpdate);
  RunTick(Component::kLayout, &Component::OnLayout);
  RunPhase(Phase::Layout);
  RunPhase(Phase::Draw);
  Scheduler::Run(WaitPhase::EndOfFrame);
  EmptyGraveyard();
}

Node& Engine::LoadScene(std::string name, const std::function<void(Node&)>& build, bool makeActive) {
  Node& scene = _root->AddChild(std::move(name)).SetActive(false);
  try {
    build(scene);
  } catch (...) {
    scene.Destroy();
    throw;
  }
  if (makeActive) _activeScene = scene;
  return scene.SetActive(true);
}

Node& Engine::ActiveScene() const {
  if (_activeScene) return *_activeScene;
  // Child 0 is the persistent scene, which the constructor adds first, so loaded scenes start at
  // 1.
  return _root->ChildCount() > 1 ? _root->Child(1) : PersistentScene();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  ForEachCreated([paused](Component& component) { component.OnAppPause(paused); });
  Guarded([&] { OnPause.Emit(paused); });
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;
  ForEachCreated([focused](Component& component) { component.OnAppFocus(focused); });
}

void Engine::Enlist(Component& component) {
  if (!component._started) _starting.emplace_back(component);
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    // `_listed` keeps a component that is disabled and enabled again within a frame from being
    // listed, and so called, twice.
    if (component._ticks[tick] && !std::exchange(component._listed[tick], true)) _ticking[tick].emplace_back(component);
  }
}

void Engine::EmptyGraveyard() {
  // A destructor may destroy more.
  while (!_graveyard.empty()) std::exchange(_graveyard, {});
}

void Engine::RunPhase(Phase phase) {
  Guarded([&] { _phases[std::to_underlying(phase)].Emit(); });
}

void Engine::RunStartHooks() {
  while (!_starting.empty()) {
    for (const Ref<Component>& component : std::exchange(_starting, {})) {
      // A component can be waiting here twice, and setting `_started` before the hook lets it
      // start once. One that is disabled by now is passed over, and `Enlist` adds it again when it
      // is next enabled.
      if (component && component->_running && !std::exchange(component->_started, true)) {
        Guarded([&] { component->OnStart(); });
      }
    }
  }
}

void Engine::RunTick(Component::Tick tick, void (Component::*hook)()) {
  auto& components = _ticking[tick];
  // By index, because a hook may enable more components.
  for (std::size_t i = 0; i < components.size(); ++i) {
    // The pointer is copied out because the list may be reallocated during the hook.
    Component* component = components[i].Get();
    if (component && component->_running && component->_started) Guarded([&] { (component->*hook)(); });
  }
  std::erase_if(components, [tick](const Ref<Component>& component) {
    // The assignment keeps `_listed` true to the list. A component leaves when it has stopped
    // running or its base hook has cleared the tick, and one enabled later joins at the end.
    return !component || !(component->_listed[tick] = component->_running && component->_ticks[tick]);
  });
}

void Engine::ForEachCreated(const std::function<void(Component&)>& call) {
  for (Component* component : _root->ComponentsBelow(false)) {
    if (component->_created && !component->IsDestroyed()) Guarded([&] { call(*component); });
  }
}

}  // namespace zv
