#pragma once

#include <memory>

#include "core/time/update_modules.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"

namespace zv {

class PlayerDataRepository;

/// Sends the player's data to the cloud every ten minutes, and after a purchase.
class StoreDataService final : public Tracked, public IUpdateRealTime {
 public:
  /// While it is off, the time to the next save stands still.
  static inline const Owned<bool> canAutoSave{false};

  static StoreDataService& Instance();

  void Initialize(std::shared_ptr<PlayerDataRepository> registry, bool autoSave);
  void UpdateRealTime(float deltaTime) override;
  /// Sends every record now, if the account is linked and the device online.
  void ForceSaveAllPurchased();

 private:
  std::shared_ptr<PlayerDataRepository> _registry;
  float _secondsSinceSave = 0;
};

}  // namespace zv
