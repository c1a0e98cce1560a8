/*
 * Takes a crate from shut to burst: Hide swells the sprite, Break swaps it for the splinter rig,
 * and EndHide switches the node off after a delay. The _hiding flag marks that path as under way,
 * so a second Hide or a late callback does nothing. Show and ResetForPool clear the flag, stop
 * both tweens and undo what a burst leaves behind.
 */
#include "board/elements/hidden_box/hidden_box_model.h"

#include "board/elements/count_label.h"
#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"

namespace zv {

namespace {

constexpr const char* BreakAnim = "reveal";

}  // namespace

void HiddenBoxModel::Build() {
  box_ver = Art("Board/box_ver");
  box_left = Art("Board/box_left");
  box_right = Art("Board/box_right");
  _boxmodel = AddSpritePart(GetNode(), "crate", "Board/box_ver", ElementOrder::kBoxCover + 1);
  // The swell is measured from this scale, and each reset returns to it, so a burst cut short
  // leaves no growth behind.
  _crateBaseScale = _boxmodel->GetNode().LocalScale();
  _splinters = AddRigPart(GetNode(), "splinters", "crate_break", ElementOrder::kBoxEffect);
  _count = CountLabel::AddTo(GetNode(), ElementOrder::kBoxCount);
}

void HiddenBoxModel::SetModelbyDirection(GateDirection gate) {
  Node& crate = _boxmodel->GetNode();
  // The values go right, left, top, bottom, then the fallback, which here keeps the sprite already
  // shown.
  _boxmodel->SetSprite(ByGate(gate, box_right, box_left, box_ver, box_ver, _boxmodel->GetSprite()));
  _count->GetNode().SetLocalPosition(
      ByGate(gate, count_right_offset, count_left_offset, count_top_offset, count_bottom_offset, Vec3(0)));
  // The box is turned towards its gate; a bottom gate turns the crate back, so that its lit edge stays on top. A pooled
  // crate must not keep that half turn for the next box.
  crate.SetLocalRotation(gate == GateDirection::Bottom ? 180 : 0);
}

void HiddenBoxModel::Show() {
  _hiding = false;
  // A timer left from an earlier burst would switch the newly shown crate off.
  _hideTimer.Stop();
  _hideSeq.Stop();
  _count->Show();
  _boxmodel->GetNode().SetLocalScale(_crateBaseScale).SetActive(true);
  _splinters->Stop();
  _splinters->GetNode().SetRotation(0).SetActive(false);
  GetNode().SetActive(true);
}

void HiddenBoxModel::SetCount(int count) { _count->SetCount(count); }

void HiddenBoxModel::TickCount(int count) { _count->TickCount(count); }

// Ticks to the number already shown, so the pulse plays and the count stays.
void HiddenBoxModel::PlayPulse() { _count->TickCount(_count->Count()); }

Vec3 HiddenBoxModel::GetSpawnOffset(GateDirection gate) const {
  return ByGate(gate, spawnOffsetRight, spawnOffsetLeft, spawnOffsetTop, spawnOffsetBottom, Vec3(0));
}

void HiddenBoxModel::TestHideBreak() {
  // Hide returns early on an inactive node, so the crate has to be shown first.
  if (!GetNode().IsActiveSelf()) Show();
  Hide();
}

void HiddenBoxModel::Hide() {
  if (!GetNode().IsActiveSelf() || _hiding) return;
  _hiding = true;
  _count->Hide();
  _hideSeq.Stop();
  if (!_boxmodel->GetSprite() || explodeDuration <= 0 || explodeCycles <= 0) return Break();

  Node& crate = _boxmodel->GetNode().SetLocalScale(_crateBaseScale);
  const Vec3 swollen{_crateBaseScale.x * explodeGrowScale, _crateBaseScale.y * explodeGrowScale, _crateBaseScale.z};
  // With the default durations the whole hide takes 0.4 + 0.7 = 1.1 s.
  _hideSeq = tween::Scale(crate, swollen, explodeDuration).Eased(Ease::OutQuad).OnComplete([this] { Break(); });
}

void HiddenBoxModel::Break() {
  if (!_hiding) return;
  _boxmodel->GetNode().SetLocalScale(_crateBaseScale).SetActive(false);
  _splinters->GetNode().SetRotation(0).SetActive(true);
  _splinters->Play(BreakAnim);
  _hideTimer.Stop();
  _hideTimer = tween::DelayedCall(*this, hideDuration, [this] { EndHide(); });
}

void HiddenBoxModel::EndHide() {
  if (!std::exchange(_hiding, false)) return;
  GetNode().SetActive(false);
}

void HiddenBoxModel::ResetForPool() {
  _hiding = false;
  _hideTimer.Stop();
  _hideSeq.Stop();
  _count->StopPulse();
  _boxmodel->GetNode().SetLocalScale(_crateBaseScale).SetActive(true);
  _splinters->Stop();
  _splinters->GetNode().SetActive(false);
  // Hide has hidden the count; it goes back to the pool switched on, under a node that is off.
  _count->GetNode().SetActive(true);
  GetNode().SetActive(false);
}

}  // namespace zv
