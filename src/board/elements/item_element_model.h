#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/draw_element.h"
#include "engine/scene/component.h"

namespace zv {

class SortingGroup;

/// The picture of an item element. It remembers how its parts were sorted when it was made, and counts every change
/// from there.
class ItemElementModel : public Component {
 public:
  /// Moves every captured part to the layer, if one is given. An order, if given, replaces the captured ones or is
  /// added to them, so applying it twice changes nothing more.
  void SetSorting(std::optional<std::string_view> layerName, std::optional<int> order = {}, bool isReplace = false);
  void ResetDefaultSortingLayer();
  /// Lists every renderer of the visual, then captures.
  void ReloadSortingRenderers();
  /// Lists every renderer of the visual, without capturing.
  void LoadAllChildRenderers();

 protected:
  /// A visual is made with all of its renderers listed.
  void OnCreate() override { ReloadSortingRenderers(); }
  /// The sorting groups of the visual, and the renderers under those listed.
  void CaptureSortingDefaults();

 private:
  struct SortingSnapshot {
    Ref<SortedElement> Renderer;
    SortingLayer SortingLayerName;
    int SortingOrder = 0;
  };
  struct GroupSnapshot {
    Ref<SortingGroup> Group;
    SortingLayer SortingLayerName;
    int SortingOrder = 0;
  };

  std::vector<Ref<SortedElement>> _sortingRenderers;
  std::vector<SortingSnapshot> _sortingDefaults;
  std::vector<GroupSnapshot> _groupDefaults;
};

}  // namespace zv
