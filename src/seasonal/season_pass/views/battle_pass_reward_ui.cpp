/*
 * Draws one reward cell and passes its taps on, without deciding itself what a tap does. Build
 * creates every badge at once; Initialize then fills in the item and the handler, and
 * SetStateReward picks the badges to show. Item and state can be changed separately later.
 */
#include "seasonal/season_pass/views/battle_pass_reward_ui.h"

#include "campaign/resources/resource_service.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "seasonal/season_pass/views/battle_pass_look.h"
#include "ui/kit/kit.h"
#include "ui/kit/press_feedback.h"
#include "ui/localization/localize_service.h"

namespace zv {
namespace {

constexpr Vec2 kCellSize{340, 236};
constexpr float kClaimedAlpha = 0.45f;

}  // namespace

void BattlePassRewardUI::Build() {
  Node& node = GetNode().SetSize(kCellSize);
  auto& button = node.Add<Button>();
  kit::MakeResponsive(button);
  button.OnClick.Connect(this, &BattlePassRewardUI::OnClickClaim);

  // The track comes from the constructor, so it is known here, before Initialize runs.
  kit::Picture(node, "plate", _isPremium ? "BattlePass_Atlas/cell_premium" : "BattlePass_Atlas/cell_free").Stretch();
  _glow = kit::SunRays(node, "rays", kit::kSunDark).At(0, 12).Sized(230, 230).GetNode();
  _item = node.AddChild("item").At(0, 10).Add<ItemReward>();
  _item->GetNode().Sized(176, 172);
  _previewPoint = node.AddChild("preview_point").At(0, 70);
  _lockObj = kit::Picture(node, "lock", "Kit/icon_lock").Anchor(anchor::kTopRight).At(-22, -26).Sized(92, 92).GetNode();
  _claimedObj = kit::Picture(node, "claimed", "Kit/icon_tick").At(104, -52).Sized(124, 124).GetNode();

  _canClaimObj =
      kit::Picture(node, "claim", kit::Toned("button", kit::Tone::Green)).At(0, -108).Sized(200, 72).GetNode();
  kit::Label(*_canClaimObj, "label", Localized("claim"), kit::Outlined(40, kWhite, kit::OutlineOf(kit::Tone::Green)))
      .Stretch(16, 4, 16, 14);
  tween::Scale(*_canClaimObj, 1.08f, 0.6f).Eased(Ease::InOutSine).Loops(Tween::kForever, LoopType::Yoyo);
}

void BattlePassRewardUI::Initialize(const ResourceItem& item, BattlePassRewardState state,
                                    std::function<void(int, bool, const Node&)> onClickClaim) {
  _onClickClaim = std::move(onClickClaim);
  LoadValue(item);
  SetStateReward(state);
  SetFocus(false);
}

void BattlePassRewardUI::OnClickClaim() {
  // A cell tapped before Initialize has no handler yet, and calling an empty std::function would
  // throw.
  if (_onClickClaim) _onClickClaim(_level, _isPremium, *_previewPoint);
}

void BattlePassRewardUI::SetFocus(bool focus) { RaiseAboveOverlays(GetNode(), focus); }

void BattlePassRewardUI::LoadValue(const ResourceItem& item) {
  using enum ResourceType;
  _item->SetData(item);
  const ResourceType type = item.ResourceType;
  const std::string value = ResourceService::GetResourceValue(item);
  _item->txtCenter->GetNode().SetActive(type == extra_max_heart);
  // A chest or frame shows no amount, and extra_max_heart uses the centre text instead. An
  // ordinary value of 50 reads "x50", while unlimited_heart shows its value without the "x".
  _item->valueText->GetNode().SetActive(type != chest_display && type != frame && type != extra_max_heart);
  _item->valueText->SetText(type == unlimited_heart ? value : "x" + value);
}

void BattlePassRewardUI::SetStateReward(BattlePassRewardState state) {
  using enum BattlePassRewardState;
  // Each state switches all the badges, so nothing remains from the state before. A state that is
  // none of these three shows the bare item.
  _lockObj->SetActive(state == LOCKED);
  _claimedObj->SetActive(state == CLAIMED);
  _canClaimObj->SetActive(state == CAN_CLAIM);
  _glow->SetActive(state == CAN_CLAIM);
  // Only the item fades when claimed; the tick is its sibling and keeps full strength. The group
  // is reused on later calls.
  _item->GetNode().GetOrAdd<CanvasGroup>().SetAlpha(state == CLAIMED ? kClaimedAlpha : 1);
}

}  // namespace zv
