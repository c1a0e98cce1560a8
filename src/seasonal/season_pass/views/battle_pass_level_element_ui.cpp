/*
 * Builds one row of the pass's list and keeps its two reward cells in step with the pass service.
 * Initialize creates the cells and has to run before any other call that loads, reloads, focuses
 * or claims. A tap goes from the cell through OnClickReward to the list's handler, which decides
 * on the claim, and the cell then shows the state read back from the service.
 */
#include "seasonal/season_pass/views/battle_pass_level_element_ui.h"

#include "playerdata/services/player_service.h"
#include "seasonal/season_pass/views/battle_pass_reward_ui.h"

namespace zv {
namespace {

// Distance of each cell from the row's middle: the free one sits at -290, the premium one at 290.
constexpr float kCellX = 290;
constexpr float kCellY = 6;

BattlePassService& Pass() { return PlayerService::BattlePassService(); }

}  // namespace

void BattlePassLevelElementUI::Build() {
  Node& node = GetNode().Sized(kWidth, kHeight);
  _levelAnchor = node.AddChild("level_anchor");
  _tutorialArea = node.AddChild("tutorial_area").At(-kCellX, kCellY).Sized(340, 236);
}

void BattlePassLevelElementUI::Initialize(int level, ClaimRewardHandler handler) {
  _level = level;
  _handler = std::move(handler);
  for (const bool isPremium : {false, true}) {
    auto& cell = GetNode()
                     .AddChild(isPremium ? "premium" : "free")
                     .At(isPremium ? kCellX : -kCellX, kCellY)
                     .Add<BattlePassRewardUI>(level, isPremium);
    (isPremium ? _premiumRewardUI : _normalRewardUI) = cell;
  }
  LoadRewards();
}

void BattlePassLevelElementUI::LoadRewards() {
  LoadNormalReward();
  LoadPremiumReward();
}

void BattlePassLevelElementUI::LoadNormalReward() { LoadReward(*_normalRewardUI); }

void BattlePassLevelElementUI::LoadPremiumReward() { LoadReward(*_premiumRewardUI); }

// Sets the item, the state and the tap handler, while the Reload methods renew only the state.
void BattlePassLevelElementUI::LoadReward(BattlePassRewardUI& cell) {
  const bool isPremium = cell.IsPremium();
  cell.Initialize(Pass().GetDisplayRewardItem(_level, isPremium), Pass().GetRewardState(_level, isPremium),
                  [this, &cell](int, bool, const Node& anchor) { OnClickReward(cell, anchor); });
}

void BattlePassLevelElementUI::OnClickReward(BattlePassRewardUI& cell, const Node& anchor) {
  // A refused tap leaves the cell as it is; after a claim the state is read anew, so the handler
  // must have recorded it by then.
  if (_handler && _handler(_level, cell.IsPremium(), anchor))
    cell.SetStateReward(Pass().GetRewardState(_level, cell.IsPremium()));
}

void BattlePassLevelElementUI::ReloadRewards() {
  ReloadNormalReward();
  ReloadPremiumReward();
}

void BattlePassLevelElementUI::ReloadNormalReward() {
  _normalRewardUI->SetStateReward(Pass().GetRewardState(_level, false));
}

void BattlePassLevelElementUI::ReloadPremiumReward() {
  _premiumRewardUI->SetStateReward(Pass().GetRewardState(_level, true));
}

// Goes through the cell's own click.
void BattlePassLevelElementUI::ClaimNormalReward() { _normalRewardUI->OnClickClaim(); }

void BattlePassLevelElementUI::SetFocusNormalReward(bool focus) { _normalRewardUI->SetFocus(focus); }

}  // namespace zv
