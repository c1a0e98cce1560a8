#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/draw_element.h"

namespace zv {

/// Remembers how a visual's renderers and sorting groups were sorted, so that it can be lifted and put back. Those that
/// have been destroyed since are skipped.
class SortingDefaults {
 public:
  /// Of everything on `root` and below it, active or not.
  void Capture(const Node& root);
  /// `order` is added to each captured order, unless it replaces it; so applying it twice changes nothing more.
  void Apply(std::optional<std::string_view> layerName, std::optional<int> order, bool isReplace) const;
  void Restore() const;

 private:
  struct SortingSnapshot {
    Ref<SortedElement> renderer;
    SortingLayer layer;
    int order;
  };

  std::vector<SortingSnapshot> _snapshots;
};

}  // namespace zv
