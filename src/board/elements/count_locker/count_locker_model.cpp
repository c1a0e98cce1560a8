/*
 * Takes a glass case with a count through idle, break and shatter. `Hide` plays the break; an
 * event in that clip calls `Shatter`, which hides the count and plays the shards, and their end
 * resets the whole case.
 */
#include "board/elements/count_locker/count_locker_model.h"

#include "board/elements/count_label.h"
#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "engine/rig/rig.h"

namespace zv {

void CountLockerModel::Build() {
  _glass = AddRigPart(GetNode(), "glass", "glass_stall", ElementOrder::kBoxCover);
  _shards = AddRigPart(GetNode(), "shards", "glass_stall_break", ElementOrder::kBoxEffect);
  _count = CountLabel::AddTo(GetNode(), ElementOrder::kBoxCount);
  _glass->OnEvent.Connect(this, [this](std::string_view event) {
    if (event == EventBreak) Shatter();
  });
}

void CountLockerModel::Show(int count) {
  // Drops whatever a break left behind; the count and the glass are switched on again below, since
  // breaking turns them off.
  ResetForPool();
  _count->Show();
  _count->SetCount(count);
  _glass->GetNode().SetActive(true);
  GetNode().SetActive(true);
  _glass->Play(AnimIdle, true);
}

Vec3 CountLockerModel::GetSpawnOffset(GateDirection gate) const {
  return ByGate(gate, spawnOffsetRight, spawnOffsetLeft, spawnOffsetTop, spawnOffsetBottom, Vec3(0));
}

void CountLockerModel::TickCount(int count) { _count->TickCount(count); }

void CountLockerModel::Hide() {
  if (!GetNode().IsActiveSelf() || _glass->CurrentClip() == AnimBreak) return;
  // The end of this clip hides only the glass, as the shards may still be playing. If it cannot
  // start, no event would come, so the case is reset at once.
  if (!_glass->Play(AnimBreak, false, [this] { _glass->GetNode().SetActive(false); })) ResetForPool();
}

void CountLockerModel::TestHideBreak() {
  if (!GetNode().IsActiveSelf()) Show(_count->Count());
  Hide();
}

void CountLockerModel::Shatter() {
  _count->Hide();
  _shards->GetNode().SetRotation(0).SetActive(true);
  if (!_shards->Play(AnimBreak, false, [this] { ResetForPool(); })) ResetForPool();
}

void CountLockerModel::ResetForPool() {
  _count->StopPulse();
  _glass->Stop();
  _shards->Stop();
  _shards->GetNode().SetActive(false);
  GetNode().SetActive(false);
}

}  // namespace zv
