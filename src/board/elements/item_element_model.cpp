#include "board/elements/item_element_model.h"

#include "engine/render/draw_element.h"
#include "engine/scene/node.h"

namespace zv {

void ItemElementModel::SetSorting(std::optional<std::string_view> layerName, std::optional<int> order, bool isReplace) {
  for (const SortingSnapshot& part : _sortingDefaults) {
    if (!part.Renderer) continue;
    if (layerName) part.Renderer->SetSortingLayer(*layerName);
    if (order) part.Renderer->SetSortingOrder(isReplace ? *order : part.SortingOrder + *order);
  }
}

void ItemElementModel::ResetDefaultSortingLayer() {
  for (const SortingSnapshot& part : _sortingDefaults) {
    if (part.Renderer) part.Renderer->SetSorting(part.SortingLayerName, part.SortingOrder);
  }
}

void ItemElementModel::CaptureSortingDefaults() {
  _sortingDefaults.clear();
  for (SortedElement* part : GetNode().GetAllInChildren<SortedElement>(true)) {
    _sortingDefaults.push_back({part, part->SortingLayerName(), part->SortingOrder()});
  }
}

}  // namespace zv
