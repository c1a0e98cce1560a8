/*
 * Records the layer and order of the sorted parts below the node, and re-sorts them from that
 * record. Listing the renderers comes first, then capturing them along with the sorting groups;
 * later changes and resets work from the snapshots alone. A part added afterwards is left out
 * until ReloadSortingRenderers runs, which also makes the current sorting the new default.
 */
#include "board/elements/item_element_model.h"

#include "engine/render/sorting_group.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

template <class Snapshot>
void ApplyTo(auto& element, const Snapshot& snapshot, std::optional<std::string_view> layerName,
             std::optional<int> order, bool isReplace) {
  if (layerName) element.SetSortingLayer(*layerName);
  // Counting from the snapshot keeps repeats from adding up: a captured order of 5 with 10 added
  // gives 15 each time, or 10 when replacing.
  if (order) element.SetSortingOrder(isReplace ? *order : snapshot.SortingOrder + *order);
}

/// Everything below `root` that is sorted, active or not, apart from sorting groups.
std::vector<SortedElement*> RenderersUnder(const Node& root) {
  std::vector<SortedElement*> renderers = root.GetAllInChildren<SortedElement>(true);
  // Groups have snapshots of their own.
  std::erase_if(renderers, [](const SortedElement* element) { return dynamic_cast<const SortingGroup*>(element); });
  return renderers;
}

}  // namespace

void ItemElementModel::CaptureSortingDefaults() {
  _groupDefaults.clear();
  for (SortingGroup* group : GetNode().GetAllInChildren<SortingGroup>(true)) {
    _groupDefaults.push_back({Ref(group), group->Layer(), group->SortingOrder()});
  }
  _sortingDefaults.clear();
  for (const Ref<SortedElement>& listed : _sortingRenderers) {
    if (!listed) continue;
    // A renderer nested under another listed one may be captured more than once; the copies hold
    // the same values, so applying them all changes nothing.
    for (SortedElement* renderer : RenderersUnder(listed->GetNode())) {
      _sortingDefaults.push_back({Ref(renderer), renderer->Layer(), renderer->SortingOrder()});
    }
  }
}

void ItemElementModel::SetSorting(std::optional<std::string_view> layerName, std::optional<int> order, bool isReplace) {
  for (const SortingSnapshot& snapshot : _sortingDefaults) {
    if (snapshot.Renderer) ApplyTo(*snapshot.Renderer, snapshot, layerName, order, isReplace);
  }
  for (const GroupSnapshot& snapshot : _groupDefaults) {
    if (snapshot.Group) ApplyTo(*snapshot.Group, snapshot, layerName, order, isReplace);
  }
}

void ItemElementModel::ResetDefaultSortingLayer() {
  for (const SortingSnapshot& snapshot : _sortingDefaults) {
    if (snapshot.Renderer) snapshot.Renderer->SetSorting(snapshot.SortingLayerName.Name(), snapshot.SortingOrder);
  }
  for (const GroupSnapshot& snapshot : _groupDefaults) {
    if (snapshot.Group) snapshot.Group->SetSorting(snapshot.SortingLayerName.Name(), snapshot.SortingOrder);
  }
}

void ItemElementModel::ReloadSortingRenderers() {
  // The capture walks the list, so the list has to be filled first.
  LoadAllChildRenderers();
  CaptureSortingDefaults();
}

void ItemElementModel::LoadAllChildRenderers() {
  _sortingRenderers.clear();
  for (SortedElement* renderer : RenderersUnder(GetNode())) _sortingRenderers.emplace_back(renderer);
}

}  // namespace zv
