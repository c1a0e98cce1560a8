#include "board/elements/color_locker/color_locker_model.h"

#include "board/config/zizo_vaza_config.h"
#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "core/config/config_service.h"
#include "engine/rig/rig.h"

namespace zv {

void ColorLockerModel::Build() { _curtain = AddRigPart(GetNode(), "curtain", "curtain", ElementOrder::kBoxCover); }

void ColorLockerModel::Show() {
  GetNode().SetActive(true);
  _curtain->Play("idle", true);
}

void ColorLockerModel::SetByColor(ItemColor color) {
  _curtain->SetSkin(ZizoVazaItemSkinNames::NameOf(ConfigService::Get<ZizoVazaConfig>().GetSkin(color)));
}

void ColorLockerModel::Hide() {
  if (!GetNode().IsActiveSelf() || _curtain->CurrentClip() == "open") return;
  if (!_curtain->Play("open", false, [this] { ResetForPool(); })) ResetForPool();
}

void ColorLockerModel::ResetForPool() {
  _curtain->Stop();
  GetNode().SetActive(false);
}

}  // namespace zv
