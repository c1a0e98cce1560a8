#pragma once

#include <optional>
#include <string_view>

#include "board/models/sorting_defaults.h"
#include "engine/scene/component.h"

namespace zv {

/// The picture of an item element. It remembers how its parts were sorted when it was made, and counts every change
/// from there.
class ItemElementModel : public Component {
 public:
  /// Moves every part to the layer, if one is given. An order, if given, replaces the captured ones or is added to
  /// them.
  void SetSorting(std::optional<std::string_view> layerName, std::optional<int> order = {}, bool isReplace = false) {
    _sortingDefaults.Apply(layerName, order, isReplace);
  }
  void ResetDefaultSortingLayer() { _sortingDefaults.Restore(); }

 protected:
  void OnCreate() override { CaptureSortingDefaults(); }
  /// Again, after parts have been added.
  void CaptureSortingDefaults() { _sortingDefaults.Capture(GetNode()); }

 private:
  SortingDefaults _sortingDefaults;
};

}  // namespace zv
