/*
 * Covers an item's animal with a pooled model and takes the cover off again. `Apply` spawns the
 * cover and hides the skeletons; `HideOtherElementModels` then hides the sibling elements and
 * remembers them for `Reveal`. `Reveal` brings everything back at once, but the cover returns to
 * its pool only when its effect has ended. `OnClear` returns it without waiting.
 */
#include "board/elements/mystery/mystery_unit.h"

#include "board/builder/pool_key.h"
#include "board/elements/element_parts.h"
#include "board/elements/key/key_holder_unit.h"
#include "board/elements/mystery/mystery_unit_model.h"
#include "board/models/item_model.h"
#include "core/pool/pool_service.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"

namespace zv {

namespace {

// Hiding and showing the skeletons must pass the same value, or the animal would stay hidden for
// this reason.
constexpr int kHiderBit = 2;

}  // namespace

void MysteryUnit::Apply(bool linkBack) {
  MarkApplied();
  _isActive = true;
  _linkBack = linkBack;
  EnsureModel();
  if (_model) _model->Show();
  if (Item().Model()) Item().Model()->SetSkeletonsHidden(kHiderBit, true);
}

void MysteryUnit::HideOtherElementModels() {
  if (!_isActive) return;
  _hiddenSiblings.clear();
  for (const Ref<ItemElement>& element : Item().Elements()) {
    // Only elements that are visible now are remembered, so `Reveal` does not bring up one that
    // was already hidden for another reason.
    if (element == this || element.As<KeyHolderUnit>() || !element->HasVisibleModel()) continue;
    element->SetModelVisible(false);
    _hiddenSiblings.push_back(element);
  }
}

void MysteryUnit::Reveal() {
  if (!_isActive) return;
  _isActive = false;
  // The exchange empties the member before the first call, so the loop walks a list of its own.
  for (const Ref<ItemElement>& element : std::exchange(_hiddenSiblings, {})) element->SetModelVisible(true);
  if (ZizoVazaItemModel* animal = Item().Model()) {
    animal->SetSkeletonsHidden(kHiderBit, false);
    animal->PlayRevealPulse();
  }
  if (_model) _model->Hide(Bind(this, &MysteryUnit::DespawnModel));
  if (ItemBox() && ItemBox()->IsExpandableHolder()) Item().PlayWaterIdle();
}

void MysteryUnit::OnClear() {
  _isActive = false;
  _linkBack = false;
  _hiddenSiblings.clear();
  DespawnModel();
  if (Item().Model()) Item().Model()->SetSkeletonsHidden(kHiderBit, false);
}

// Spawning and despawning both ask for the key, so the item must give the same answer about its
// length both times; otherwise the model would go back under the other key.
const char* MysteryUnit::ModelKey() const {
  return Item().IsLongItem() ? ZizoVazaPoolKey::ElementModel::MysteryUnit_Long
                             : ZizoVazaPoolKey::ElementModel::MysteryUnit;
}

void MysteryUnit::EnsureModel() {
  if (_model) return;
  _model = Ref(SpawnElementModel<MysteryUnitModel>(ModelKey(), BodyCenter(),
                                                   SpawnComplaints::Loud("MysteryUnit", ModelKey(), GetNode().Name())));
  BindModel(_model.Get());
}

Node& MysteryUnit::BodyCenter() const {
  // A hidden item never leaves its box, where a long one lies straight with its own node in the middle.
  return RearBody() ? Item().Model()->GetNode() : AnimalParent();
}

// Returns early when there is no model, so a finished reveal and a clear may both call it. The
// reset comes before the despawn, while the model is still held.
void MysteryUnit::DespawnModel() {
  if (!_model) return;
  _model->ResetForPool();
  PoolService::Despawn(ModelKey(), _model->GetNode());
  _model = nullptr;
  BindModel(nullptr);
}

}  // namespace zv
