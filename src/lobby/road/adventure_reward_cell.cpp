/*
 * Shows a road node's level and reward on a pill that is dimmed and ticked once claimed. Build
 * creates the parts, RefreshCellView fills them from the node and the adventure service, and the
 * glow is controlled separately through SetGlow, so a refresh does not disturb its animation.
 */
#include "lobby/road/adventure_reward_cell.h"

#include "campaign/resources/resource_service.h"
#include "engine/tween/tweens.h"
#include "lobby/adventure/adventure_service.h"
#include "playerdata/services/player_service.h"
#include "ui/kit/basics.h"
#include "ui/localization/localize_service.h"

namespace zv {

void AdventureRewardItem::LoadValue(const ResourceItem& item, bool addPlus) {
  ItemReward::LoadValue(item, addPlus);
  // Runs after the base class has loaded the item, so that this text replaces its text. Money and
  // boosters read like "x5" whatever addPlus says; other types keep the base text.
  if (item.ResourceType == ResourceType::money || item.ResourceType == ResourceType::booster)
    valueText->SetText("x" + ResourceService::GetResourceValue(item));
}

void AdventureRewardCell::Build() {
  AdventureRoadCell::Build();
  _glow = kit::Picture(*content, "glow", "Adventure/pill_glow").SetActive(false);
  _pill = kit::Picture(*content, "pill", "Adventure/pill");
  kit::Label(*content, "caption", Localized("adventure_level_caption"), kit::kSmall).At(-122, 44).Sized(150, 50);
  _levelTxt = kit::Label(*content, "level", {}, kit::kTitle).At(-122, -16).Sized(160, 96);
  _itemReward = content->AddChild("reward").Add<AdventureRewardItem>();
  _itemReward->GetNode().At(96, 12).Sized(180, 186);
  _claimedBadge = kit::Picture(*content, "claimed", "Kit/icon_tick").At(214, 62).Sized(112, 112).GetNode();
}

void AdventureRewardCell::SetGlow(bool glows) {
  _glow->GetNode().SetActive(glows);
  RestartGlow();
}

void AdventureRewardCell::RestartGlow() {
  // Stopped before anything else, so that two tweens never fade the same picture and a hidden glow
  // does not keep one running.
  _glowAnim.Stop();
  if (!_glow->GetNode().IsActiveSelf()) return;
  // Fades from full to 0.35 in 0.7 seconds and back again, so one pulse takes 1.4 seconds.
  _glowAnim = tween::Fade(*_glow, 0.35f, 0.7f).From(1.0f).Eased(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
}

void AdventureRewardCell::RefreshCellView() {
  constexpr Color kClaimedTint{0.5f, 0.5f, 0.5f, 1};
  _levelTxt->SetText(std::to_string(RoadNode().levelRequired));
  const std::vector<ResourceItemCsv> rewards = RoadNode().GetValidRewards();
  _itemReward->GetNode().SetActive(!rewards.empty());
  // Only the first valid reward is shown. The check is needed because front() on an empty vector
  // is undefined.
  if (!rewards.empty()) _itemReward->SetData(rewards.front().ToResourceItem());

  const bool claimed = PlayerService::AdventureService().GetState(RoadNode()) == AdventureNodeState::claimed;
  // White is set explicitly for an unclaimed node, so that a cell that was dimmed before gets its
  // full colours back.
  const Color tint = claimed ? kClaimedTint : kWhite;
  _pill->SetColor(tint);
  _itemReward->icon->SetColor(tint);
  _itemReward->valueText->SetColor(tint);
  _claimedBadge->SetActive(claimed);
}

}  // namespace zv
