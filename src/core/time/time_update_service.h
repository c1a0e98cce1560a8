#pragma once

#include <vector>

#include "core/time/update_modules.h"
#include "engine/scene/component.h"
#include "engine/values/date_time.h"

namespace zv {

/// The one update dispatcher: whatever needs regular time steps registers here instead of running a timer.
///
///     TimeUpdateService::RegisterUpdateRealTime(this);
///
/// Registering and removing are safe from anywhere and count from the next pass of that kind; registering twice is
/// the same as once. A module that throws is logged and stays, and a destroyed one drops out by itself. The real-time
/// pass also keeps the server clock fresh and publishes `NewDayMessage`.
class TimeUpdateService final : public Component {
 public:
  /// A module that can be seen to end.
  template <class Interface>
  struct Module : Ref<Interface> {
    template <std::derived_from<Tracked> T>
    Module(T* module) : Ref<Interface>(Ref<T>(module)) {}
  };

  /// Made on first use, by this or by a registration, and kept across scenes.
  static TimeUpdateService& Instance();

  static void RegisterUpdatePerFrame(const Module<IUpdatePerFrame>& module);
  static void RegisterUpdateInGameTime(const Module<IUpdateInGameTime>& module);
  static void RegisterUpdateRealTime(const Module<IUpdateRealTime>& module);
  static void RemoveUpdatePerFrame(const Module<IUpdatePerFrame>& module);
  static void RemoveUpdateInGameTime(const Module<IUpdateInGameTime>& module);
  static void RemoveUpdateRealTime(const Module<IUpdateRealTime>& module);

 private:
  template <class Interface>
  struct ModuleSet {
    struct UpdateCommand {
      Ref<Interface> Entry;
      bool Active;
    };

    /// Room for the modules of a busy level, so that registering during play does not allocate.
    static constexpr std::size_t kInitialCapacity = 64;

    ModuleSet() { modules.reserve(kInitialCapacity); }
    void Run(void (Interface::*update)(float), float deltaTime);

    std::vector<Ref<Interface>> modules;
    std::vector<UpdateCommand> commands;
  };

  void OnStart() override;
  void OnUpdate() override;
  /// Forgets the modules; commands not yet applied stay as they are.
  void OnDestroy() override;
  Routine RunRealTime();
  void AnnounceNewDay();

  ModuleSet<IUpdatePerFrame> _perFrame;
  ModuleSet<IUpdateInGameTime> _inGame;
  ModuleSet<IUpdateRealTime> _realTime;
  float _deltaTime = 0;
  DateTime _lastNewDayTime;
};

}  // namespace zv
