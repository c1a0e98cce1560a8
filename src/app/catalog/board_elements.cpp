/*
 * Adds the templates of the board's elements to the `AssetStore`, each under its key from the
 * element model's list. `AddTemplate` comes in two forms here: a component type, with an optional
 * picture and offset, or a function that builds the node itself. Each key stands for one template,
 * and several keys may share a component.
 */
#include "app/catalog/catalog.h"
#include "board/builder/pool_key.h"
#include "board/elements/color_holder/custom_color_holder_model.h"
#include "board/elements/color_locker/color_locker_model.h"
#include "board/elements/connected/connected_unit_model.h"
#include "board/elements/count_locker/count_locker_model.h"
#include "board/elements/covered/covered_unit_model.h"
#include "board/elements/expandable/expandable_unit_model.h"
#include "board/elements/frozen/frozen_unit_model.h"
#include "board/elements/glass/glass_smoke_fx.h"
#include "board/elements/hidden_box/hidden_box_model.h"
#include "board/elements/key/key_holder_unit_model.h"
#include "board/elements/mystery/mystery_unit_model.h"
#include "board/elements/padlock/pad_locker_model.h"
#include "board/elements/passage/passage_model.h"
#include "board/elements/screw/barrier_model.h"
#include "engine/assets/template.h"

namespace zv {

void RegisterBoardElements() {
  using Keys = ZizoVazaPoolKey::ElementModel;
  // Given to the expandable unit alone, whose picture it shifts by -0.36 on y; x stays 0.
  constexpr Vec2 kAnimalBack{0, -0.36f};

  AddTemplate<KeyHolderUnitModel>(Keys::KeyHolderUnit);
  AddTemplate<FrozenUnitModel>(Keys::FrozenUnit, "Elements/ice");
  // The long variant differs in key and picture only; the component is the same.
  AddTemplate<FrozenUnitModel>(Keys::FrozenUnit_Long, "Elements/ice_long");
  AddTemplate<CoveredUnitModel>(Keys::CoveredUnit);
  AddTemplate<MysteryUnitModel>(Keys::MysteryUnit, "Elements/mystery");
  AddTemplate<MysteryUnitModel>(Keys::MysteryUnit_Long, "Elements/mystery_long");
  // Our tie art is drawn for one and a half times the animals' width.
  AddTemplate(Keys::ConnectedUnit,
              [](Node& node) { node.Add<ConnectedUnitModel>()._ropeScaleMultiplier = Vec3(1.5f); });
  AddTemplate<BarrierModel>(Keys::Barrier);
  AddTemplate<ExpandableUnitModel>(Keys::ExpandableUnit, "Elements/lily", kAnimalBack);
  AddTemplate<GlassSmokeFx>(Keys::GlassSmoke);

  AddTemplate<ColorLockerModel>(Keys::ColorLocker);
  AddTemplate<CountLockerModel>(Keys::CountLocker);
  AddTemplate<HiddenBoxModel>(Keys::HiddenBox);
  AddTemplate<PadLockerModel>(Keys::PadLocker);
  AddTemplate<CustomColorHolderModel>(Keys::CustomColorHolder);
  AddTemplate<PassageModel>(Keys::Passage);
}

}  // namespace zv
