#include "board/elements/hidden_box/hidden_box_model.h"

#include "board/elements/count_label.h"
#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"

namespace zv {

namespace {

constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 0.4f;
constexpr float kBurstSeconds = 0.7f;

}  // namespace

void HiddenBoxModel::Build() {
  _crate = AddSpritePart(GetNode(), "crate", "Board/crate", ElementOrder::kBoxCover + 1).GetNode();
  _splinters = AddRigPart(GetNode(), "splinters", "crate_break", ElementOrder::kBoxEffect);
  _count = CountLabel::AddTo(GetNode(), ElementOrder::kBoxCount);
}

void HiddenBoxModel::SetModelbyDirection(GateDirection gate) {
  _crate->SetLocalRotation(gate == GateDirection::Bottom ? 180 : 0);
}

void HiddenBoxModel::Show(int count) {
  ResetForPool();
  _count->Show();
  _count->SetCount(count);
  GetNode().SetActive(true);
}

void HiddenBoxModel::TickCount(int count) { _count->TickCount(count); }

void HiddenBoxModel::Hide() {
  if (!GetNode().IsActiveSelf() || _hideSeq.IsAlive()) return;
  _count->Hide();
  _hideSeq = Sequence(*this)
                 .Append(tween::Scale(*_crate, Vec3(kSwellScale, kSwellScale, 1), kSwellSeconds))
                 .AppendCallback([this] { Burst(); })
                 .AppendInterval(kBurstSeconds)
                 .OnComplete([this] { ResetForPool(); });
}

void HiddenBoxModel::Burst() {
  _crate->SetActive(false);
  _splinters->GetNode().SetRotation(0).SetActive(true);
  _splinters->Play("reveal");
}

void HiddenBoxModel::ResetForPool() {
  _hideSeq.Stop();
  _count->StopPulse();
  _crate->SetLocalScale(1).SetActive(true);
  _splinters->GetNode().SetActive(false);
  GetNode().SetActive(false);
}

}  // namespace zv
