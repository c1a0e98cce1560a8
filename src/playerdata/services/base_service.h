#pragma once

#include "engine/base/ref.h"
#include "engine/task/task.h"
#include "playerdata/services/service_state.h"

namespace zv {

/// Base of the gameplay services that `PlayerService` holds.
class BaseService : public Tracked {
 public:
  /// Runs once, after the player's data has loaded. An override calls this one.
  virtual Task<> Initialize() {
    SetState(ServiceState::INITIALIZED);
    return {};
  }

  ServiceState State() const { return _state; }
  void SetState(ServiceState state) { _state = state; }

 private:
  ServiceState _state = ServiceState::INITIALIZED;
};

}  // namespace zv
