#pragma once

#include "engine/ui/layout.h"

namespace zv {

/// Rows of equal cells, filled from the top left. It gives each child the cell's size.
class GridLayout final : public Layout {
 public:
  explicit GridLayout(Vec2 cellSize, Vec2 spacing = Vec2(0), int columns = 0)
      : cellSize(cellSize), spacing(spacing), columns(columns) {}

  Vec2 cellSize;
  Vec2 spacing;
  /// 0 for as many as fit.
  int columns;
  /// Aligns a last row that is not full by itself, rather than under the first columns.
  bool alignLastRow = false;

 private:
  void Arrange(const std::vector<Node*>& items) override;
  void CloneTo(Node& node) const override;
  int ColumnCount() const;
};

}  // namespace zv
