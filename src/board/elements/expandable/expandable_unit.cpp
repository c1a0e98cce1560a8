#include "board/elements/expandable/expandable_unit.h"

#include "board/builder/pool_key.h"
#include "board/elements/element_parts.h"
#include "board/elements/marker_model.h"

namespace zv {

void ExpandableUnit::Apply() {
  MarkApplied();
  EnsureModel();
  ResetSorting();
  SetModelVisible(true);
}

void ExpandableUnit::EnsureModel() {
  if (_model) return;
  constexpr const char* kKey = ZizoVazaPoolKey::ElementModel::ExpandableUnit;
  SpawnComplaints complaints = SpawnComplaints::Quiet(kKey);
  complaints.advice = kRegisterTemplateAdvice;
  _model = SpawnElementModel<MarkerModel>(kKey, AnimalParent(), complaints);
  BindModel(_model.Get());
}

}  // namespace zv
