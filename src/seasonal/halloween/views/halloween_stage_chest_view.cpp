/*
 * Builds a chest button and switches its parts by state. SetState gives the resting look and stops
 * both animations; Setup and PlayBecomeClaimable call it first and then start their own. A chest
 * set up as claimable bounces straight away, whereas one that becomes claimable punches first, and
 * the end of the punch starts the bounce.
 */
#include "seasonal/halloween/views/halloween_stage_chest_view.h"

#include "ui/animation/animation_presets.h"
#include "ui/animation/tween_cui_animation.h"
#include "ui/localization/localize_service.h"

namespace zv {

void HalloweenStageChestView::Build() {
  Node& node = GetNode();
  _chestBtn = kit::BareButton(node, "open").At(0, 14).Sized(150, 150);
  // Reads the handler at click time, so a later Setup can replace it without connecting again.
  _chestBtn->OnClick.Connect(this, [this] { _onClick(*this); });
  _chestImage = kit::Picture(_chestBtn->GetNode(), "gift", nullptr).Sized(140, 140);
  Node& gift = _chestImage->GetNode();
  _doneObj = kit::Picture(gift, "done", "Halloween_Atlas/done").At(36, -36).GetNode();
  _notiObj = kit::Badge(gift, "badge").At(-14, -14).GetNode();
  _stageTxt = kit::Label(node, "stage", {}, kit::Outlined(34)).At(0, -84).Sized(156, 48);
  _previewPivot = node.AddChild("preview_pivot").At(0, 70);

  _claimablePunch = gift.Add<TweenCUIAnimation>(AnimationPresets::Punch(0.35f));
  _claimableBounce = gift.Add<TweenCUIAnimation>(AnimationPresets::Pulse(1.14f));
  _claimablePunch->OnComplete.Connect(this, &HalloweenStageChestView::StartBounce);
}

void HalloweenStageChestView::Setup(int stage, const Sprite* picture, HalloweenChestState state, Handler onClick) {
  _stage = stage;
  _onClick = std::move(onClick);
  _stageTxt->SetText(Localized("halloween_stage", stage));
  // Null keeps the picture shown before.
  if (picture) _chestImage->SetSprite(picture);
  SetState(state);
  if (state == HalloweenChestState::claimable) StartBounce();
}

void HalloweenStageChestView::SetState(HalloweenChestState state) {
  _doneObj->SetActive(state == HalloweenChestState::claimed);
  _notiObj->SetActive(state == HalloweenChestState::claimable);
  _stageTxt->SetTextColor(state == HalloweenChestState::current ? kit::kSun : kWhite);
  // Both stop before the scale is reset, since one still running could change it again.
  _claimablePunch->Stop();
  _claimableBounce->Stop();
  _chestImage->GetNode().SetLocalScale(1);
}

void HalloweenStageChestView::PlayBecomeClaimable() {
  SetState(HalloweenChestState::claimable);
  _claimablePunch->Rebuild();
  _claimablePunch->Play();
}

void HalloweenStageChestView::StartBounce() {
  _claimableBounce->Rebuild();
  _claimableBounce->Play();
}

}  // namespace zv
