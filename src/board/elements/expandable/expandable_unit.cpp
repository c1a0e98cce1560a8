/*
 * Shows a marker on an expandable item. Apply spawns the model if there is none and shows it;
 * clearing only hides it, so the next Apply can use it again.
 */
#include "board/elements/expandable/expandable_unit.h"

#include "board/builder/pool_key.h"
#include "board/elements/element_parts.h"
#include "board/elements/expandable/expandable_unit_model.h"
#include "board/models/item_model.h"
#include "play/items/item_controller.h"

namespace zv {

void ExpandableUnit::Apply(ItemColor /*color*/) {
  MarkApplied();
  EnsureModel();
  ResetSorting();
  if (_model) _model->Show();
}

void ExpandableUnit::OnClear() {
  if (_model) _model->Hide();
}

void ExpandableUnit::EnsureModel() {
  if (_model) return;
  constexpr const char* kKey = ZizoVazaPoolKey::ElementModel::ExpandableUnit;
  SpawnComplaints complaints = SpawnComplaints::Quiet(kKey);
  complaints.advice = kRegisterTemplateAdvice;
  // Hung on the body of the item's model when there is one, or else on this element's node.
  _model = Ref(
      SpawnElementModel<ExpandableUnitModel>(kKey, Item().Model() ? Item().Model()->Body() : GetNode(), complaints));
  BindModel(_model.Get());
}

}  // namespace zv
