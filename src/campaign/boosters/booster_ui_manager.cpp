/*
 * Builds the booster bar and maps each booster type to its button. The bar enters itself in the
 * booster service on creation, but the buttons are made in `OnStart`, so a lookup before that
 * finds none. While the bar is enabled, each level load refreshes them.
 */
#include "campaign/boosters/booster_ui_manager.h"

#include "campaign/boosters/booster_button.h"
#include "campaign/boosters/booster_service.h"
#include "campaign/level/campaign_messages.h"
#include "core/assets/asset_service.h"
#include "core/messenger/world_messenger.h"
#include "engine/values/text.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/kit.h"

namespace zv {

void BoosterUIManager::Build() {
  GetNode().Sized(920, 220);
  kit::Picture(GetNode(), "shelf", "Kit/plate_wood").Stretch(0, 70, 0, 0);
  _holder = kit::Row(GetNode(), "boosters", 36).At(0, 22);
}

void BoosterUIManager::OnCreate() { PlayerService::BoosterService().BoosterUIManager = *this; }

void BoosterUIManager::OnEnable() {
  _levelLoads = WorldMessenger::Sub<StartLoadLevelMessage>(this, &BoosterUIManager::ReloadBooster);
}

void BoosterUIManager::OnStart() {
  for (const BoosterType type : BoosterService::BoosterTypes) {
    auto& button = _holder->AddChild(ToLower(NameOf(type))).Add<BoosterButton>();
    button.Initialize(type, AssetService::LoadBoosterIcon(type));
    _boosterButtons[type] = button;
  }
}

BoosterButton* BoosterUIManager::GetBoosterButton(BoosterType type) const {
  // Uses `find` because `[]` would add an empty entry, which `ReloadBooster` would then follow.
  const auto found = _boosterButtons.find(type);
  return found == _boosterButtons.end() ? nullptr : found->second.Get();
}

void BoosterUIManager::ReloadBooster() {
  for (const auto& [type, button] : _boosterButtons) button->ReloadData(false);
}

}  // namespace zv
