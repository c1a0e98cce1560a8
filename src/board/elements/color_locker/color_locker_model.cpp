/*
 * Animates the curtain and its badge as two rigs that share a skin and clip names. `Hide` plays
 * the opening and ends in `ResetForPool`, which stops both and deactivates the node.
 */
#include "board/elements/color_locker/color_locker_model.h"

#include "board/config/zizo_vaza_config.h"
#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "core/config/config_service.h"
#include "engine/rig/rig.h"

namespace zv {

void ColorLockerModel::Build() {
  _curtain = AddRigPart(GetNode(), "curtain", "curtain", ElementOrder::kBoxCover);
  _badge = AddRigPart(GetNode(), "badge", "curtain_badge", ElementOrder::kBoxCover + 1);
}

// The animal's face is read at a glance only the right way up, whichever way the box faces.
void ColorLockerModel::OnLateUpdate() { _badge->GetNode().SetRotation(0); }

void ColorLockerModel::Show() {
  GetNode().SetActive(true);
  for (Rig* rig : {_curtain.Get(), _badge.Get()}) rig->Play(AnimIdle, true);
}

void ColorLockerModel::SetByColor(ItemColor color) {
  const std::string_view skin = ZizoVazaItemSkinNames::NameOf(ConfigService::Get<ZizoVazaConfig>().GetSkin(color));
  for (Rig* rig : {_curtain.Get(), _badge.Get()}) rig->SetSkin(skin);
}

void ColorLockerModel::Hide() {
  // Ignores a curtain that is already gone or opening, so the clip is not restarted.
  if (!GetNode().IsActiveSelf() || _curtain->CurrentClip() == AnimOpen) return;
  _badge->Play(AnimOpen);
  // Only the curtain's end resets the pair. When its clip cannot start, no callback will come, so
  // the reset happens here.
  if (!_curtain->Play(AnimOpen, false, [this] { ResetForPool(); })) ResetForPool();
}

void ColorLockerModel::TestHideOpen() {
  if (!GetNode().IsActiveSelf()) Show();
  Hide();
}

void ColorLockerModel::ResetForPool() {
  for (Rig* rig : {_curtain.Get(), _badge.Get()}) rig->Stop();
  GetNode().SetActive(false);
}

}  // namespace zv
