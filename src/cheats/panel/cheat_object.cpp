/*
 * Applies the developer flag to its targets on enable and again on each status message, so a
 * change shows at once.
 */
#include "cheats/panel/cheat_object.h"

#include "core/messenger/world_messenger.h"
#include "engine/scene/node.h"
#include "playerdata/services/player_service.h"

namespace zv {

void CheatObject::OnCreate() { WorldMessenger::Sub<CheatStatusChangeMessage>(this, &CheatObject::Apply); }

void CheatObject::Apply() const {
  for (const Ref<Node>& target : _targets) {
    // A target may have been destroyed since it was handed over.
    if (target) target->SetActive(PlayerService::IsCheating);
  }
}

}  // namespace zv
