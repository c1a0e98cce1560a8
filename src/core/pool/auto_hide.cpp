/*
 * Each time it is enabled, starts a routine that waits and then despawns the node.
 */
#include "core/pool/auto_hide.h"

#include "core/pool/pool_service.h"

namespace zv {

void AutoHide::OnEnable() { StartRoutine(HideLater()); }

Routine AutoHide::HideLater() {
  co_await Delay(hideDelay);
  PoolService::Despawn(poolKey, GetNode());
}

}  // namespace zv
