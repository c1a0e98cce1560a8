#pragma once

#include "engine/render/draw_element.h"

namespace zv {

/// Keeps what its node's subtree draws together: that is sorted among itself, and drawn at the group's own layer, order
/// and z. Groups nest. Under a canvas, a group brings sorting back for its subtree.
class SortingGroup final : public SortedElement {
 public:
  explicit SortingGroup(int order = 0) { SetSortingOrder(order); }

  Role DrawRole() const override { return Role::Group; }

 private:
  void CloneTo(Node& node) const override;
};

}  // namespace zv
