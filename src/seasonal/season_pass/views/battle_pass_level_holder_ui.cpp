/*
 * Draws a level's marker and places it along the pass's bar. Build gives the node the size of the
 * holder picture, and Initialize then picks the sprite and hides the number once the level is
 * reached.
 */
#include "seasonal/season_pass/views/battle_pass_level_holder_ui.h"

#include <string>

#include "core/assets/asset_service.h"
#include "ui/kit/kit.h"

namespace zv {

void BattlePassLevelHolderUI::Build() {
  Node& node = GetNode();
  const auto holder = kit::Picture(node, "holder", AssetService::LoadBattlePassHolderLevel(false));
  node.SetSize(holder.GetNode().Size());
  _holderImage = holder;
  _levelTxt = kit::Label(holder.GetNode(), "number", {}, kit::kNumber).Stretch(16, 10, 16, 20);
}

void BattlePassLevelHolderUI::Initialize(int level, bool reached) {
  _holderImage->SetSprite(AssetService::LoadBattlePassHolderLevel(reached));
  _levelTxt->SetText(std::to_string(level));
  _levelTxt->GetNode().SetActive(!reached);
}

void BattlePassLevelHolderUI::SetPosition(Vec3 worldPosition) {
  Node& node = GetNode().SetPosition(worldPosition);
  // Keeps only the height: x goes back to 0 after the world position is set, so the marker stays
  // centred on the bar.
  node.SetAnchoredPosition({0, node.AnchoredPosition().y});
}

}  // namespace zv
