/*
 * Snapshots the layer and order of the renderers below a root, then shifts or restores them from
 * that snapshot. Until Capture has run, Apply and Restore do nothing.
 */
#include "board/models/sorting_defaults.h"

#include "engine/scene/node.h"

namespace zv {

void SortingDefaults::Capture(const Node& root) {
  _snapshots.clear();
  for (SortedElement* renderer : root.GetAllInChildren<SortedElement>(true)) {
    _snapshots.push_back({Ref(renderer), renderer->Layer(), renderer->SortingOrder()});
  }
}

void SortingDefaults::Apply(std::optional<std::string_view> layerName, std::optional<int> order, bool isReplace) const {
  for (const SortingSnapshot& snapshot : _snapshots) {
    if (!snapshot.renderer) continue;
    if (layerName) snapshot.renderer->SetSortingLayer(*layerName);
    // Counts from the captured order, not the present one: 10 with 100 added is 110, however often
    // it is applied.
    if (order) snapshot.renderer->SetSortingOrder(isReplace ? *order : snapshot.order + *order);
  }
}

void SortingDefaults::Restore() const {
  for (const SortingSnapshot& snapshot : _snapshots) {
    if (snapshot.renderer) snapshot.renderer->SetSorting(snapshot.layer.Name(), snapshot.order);
  }
}

}  // namespace zv
