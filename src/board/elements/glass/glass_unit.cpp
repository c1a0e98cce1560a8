#include "board/elements/glass/glass_unit.h"

#include "board/builder/pool_key.h"
#include "board/config/zizo_vaza_config.h"
#include "board/elements/element_parts.h"
#include "board/elements/glass/glass_smoke_fx.h"
#include "board/models/item_model.h"
#include "core/config/config_service.h"
#include "engine/rig/rig.h"
#include "play/items/item_controller.h"

namespace zv {

void GlassUnit::Apply() {
  MarkApplied();
  Item().SetSortColor(ItemColor::Glass, false);
  const CarData& car = ConfigService::Get<ZizoVazaConfig>().car;
  if (!Item().IsLongItem()) return Item().ApplySkeleton(car.glassSkeleton, car.glassSkin);
  Item().ApplySkinOf(ItemColor::Glass);
  if (!Item().Model()) return;
  // The Glass colour's animal is the dairy cow, which under the light tint alone would pass for a White one: the long
  // animal's rigs wear the glass skin too.
  for (const Node* body : {&AnimalParent(), RearBody()}) {
    Rig* rig = body ? body->GetInChildren<Rig>(true) : nullptr;
    if (rig && rig->HasSkin(car.glassSkin)) rig->SetSkin(car.glassSkin);
  }
  Item().Model()->TintSkeletons(car.glassTint);
}

void GlassUnit::PlayShatterFx() {
  constexpr const char* kKey = ZizoVazaPoolKey::ElementModel::GlassSmoke;
  const Node& item = GetNode();
  auto* smoke =
      SpawnElementModel<GlassSmokeFx>(kKey, *item.Parent(), SpawnComplaints::Loud("GlassUnit", kKey, item.Name()));
  if (!smoke) return;
  smoke->GetNode().SetLocalPosition(item.LocalPosition()).SetLocalScale(item.LocalScale());
  smoke->Play();
}

void GlassUnit::OnClear() {
  if (!Item().Model()) return;
  Item().Model()->TintSkeletons(kWhite);
  Item().Model()->ResetSkeleton();
}

}  // namespace zv
