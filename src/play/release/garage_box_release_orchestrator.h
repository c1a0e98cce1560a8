#pragma once

#include "play/release/box_release_orchestrator.h"

namespace zv {

/// Releases a garage's cars, which stand at the door already: they neither queue nor brake, and leave in silence.
class GarageBoxReleaseOrchestrator final : public BoxReleaseOrchestrator {
 public:
  using BoxReleaseOrchestrator::BoxReleaseOrchestrator;

 private:
  void AppendToSession(const ItemList& items) override { Enlist(items); }
  bool MayReleaseNext() override { return WaitReleaseClear(); }
  void ReleaseNextItem() override { LaunchNext(); }
};

}  // namespace zv
