/*
 * Base for the rules that sit on an item's node: it finds the item controller there and passes
 * sorting and visibility on to a bound visual. With no visual bound those calls do nothing.
 */
#include "board/elements/item_element.h"

#include "board/elements/item_element_model.h"
#include "board/models/long_item_model.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"

namespace zv {

ZizoVazaItemController& ItemElement::Item() const {
  if (ZizoVazaItemController* item = FindItem()) return *item;
  throw std::logic_error(fmt::format("{} is no item", GetNode().Name()));
}

ZizoVazaItemController* ItemElement::FindItem() const {
  // Only a found controller is kept; after a miss, the next call looks again.
  if (!_item) _item = Ref(GetNode().Get<ZizoVazaItemController>());
  return _item.Get();
}

void ItemElement::ResetSorting() {
  if (_elementModel) _elementModel->ResetDefaultSortingLayer();
}

void ItemElement::SetSorting(std::optional<std::string_view> layerName, std::optional<int> order, bool isReplace) {
  if (_elementModel) _elementModel->SetSorting(layerName, order, isReplace);
}

void ItemElement::SetModelVisible(bool visible) {
  if (_elementModel) _elementModel->GetNode().SetActive(visible);
}

bool ItemElement::HasVisibleModel() const { return _elementModel && _elementModel->GetNode().IsActiveSelf(); }

void ItemElement::BindModel(ItemElementModel* model) { _elementModel = Ref(model); }

// While the item has no model, the item's own node stands in, so a visual still gets a parent.
Node& ItemElement::AnimalParent() const { return Item().Model() ? Item().Model()->AnimParent() : GetNode(); }

Node* ItemElement::RearBody() const {
  // The cast gives null for a null model as well as for a short one.
  const auto* longModel = dynamic_cast<ZizoVazaLongItemModel*>(Item().Model());
  return longModel ? &longModel->BodyRear() : nullptr;
}

ZizoVazaBoxController* ItemElement::ItemBox() const {
  return dynamic_cast<ZizoVazaBoxController*>(Item().AssignedBox());
}

}  // namespace zv
