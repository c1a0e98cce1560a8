/*
 * Shows the player's progress as a bar with a badge at its right end. Build creates both a level
 * badge and a coin in the same place, and Initialize makes exactly one of them visible, from a
 * BattlePassProcessDisplay that the service has already computed.
 */
#include "seasonal/season_pass/views/battle_pass_level_process_ui.h"

#include "core/assets/asset_service.h"
#include "seasonal/season_pass/battle_pass_service.h"

namespace zv {

void BattlePassLevelProcessUI::Build() {
  Node& node = GetNode().Sized(640, 110);
  _processSlider = kit::ProgressBar(node, "bar", kit::Tone::Yellow).Sized(540, 80);
  kit::Picture(node, "key", "SpecialIcon_Atlas/battle_pass_token").At(-268, 2).Sized(132, 132);
  _goLevel =
      kit::Picture(node, "level", AssetService::LoadBattlePassHolderLevel(false)).At(268, 0).Sized(110, 117).GetNode();
  _levelTxt = kit::Label(*_goLevel, "number", {}, kit::kNumber).Stretch(14, 10, 14, 18);
  _goCoin = kit::Picture(node, "coin", "Currency_Atlas/coin").At(268, 4).Sized(110, 110).GetNode();
  _goldTxt = kit::Label(*_goCoin, "amount", {}, kit::kSmall).At(0, -38).Sized(130, 50);
}

void BattlePassLevelProcessUI::Initialize(const BattlePassProcessDisplay& display) {
  _goLevel->SetActive(!display.isMaxLevel);
  _goCoin->SetActive(display.isMaxLevel);
  (display.isMaxLevel ? _goldTxt : _levelTxt)->SetText(std::to_string(display.value));
  _processSlider->SetValue(display.progress);
  _processSlider->SetText(display.text);
}

}  // namespace zv
