#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace zv {

class SortedElement;

/// The picture of an item element. It remembers how its parts were sorted when it was made, and counts every change
/// from there.
class ItemElementModel : public Component {
 public:
  /// Moves every part to the layer, if one is given. An order, if given, replaces the captured ones or is added to
  /// them.
  void SetSorting(std::optional<std::string_view> layerName, std::optional<int> order = {}, bool isReplace = false);
  void ResetDefaultSortingLayer();

 protected:
  void OnCreate() override { CaptureSortingDefaults(); }
  /// Of every renderer and sorting group below the node, active or not.
  void CaptureSortingDefaults();

 private:
  struct SortingSnapshot {
    Ref<SortedElement> Renderer;
    std::string SortingLayerName;
    int SortingOrder = 0;
  };

  std::vector<SortingSnapshot> _sortingDefaults;
};

}  // namespace zv
