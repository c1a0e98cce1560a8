/*
 * Works out columns and rows, fits the height if asked, then places the block of cells by the
 * alignment. The height is fitted before the inner rectangle is read, since fitting changes it.
 */
#include "engine/ui/grid_layout.h"

namespace zv {

int GridLayout::ColumnCount() const {
  // A width that was worked out for a whole number of cells must not lose one to rounding.
  constexpr float kSlack = 0.01f;
  if (columns > 0) return columns;
  // N cells have N - 1 gaps, so one more spacing is added to the width. Cells of 100 with gaps of
  // 10 in a width of 320 give 330 / 110 = 3 columns.
  return std::max(1, FloorToInt((InnerRect().Width() + spacing.x + kSlack) / (cellSize.x + spacing.x)));
}

void GridLayout::Arrange(const std::vector<Node*>& items) {
  const int count = static_cast<int>(items.size());
  // No more columns than items, so a short single row is aligned as a block; at least one, so that
  // an empty grid does not divide by zero.
  const int perRow = std::min(ColumnCount(), std::max(count, 1));
  const int rows = (count + perRow - 1) / perRow;
  const Vec2 pitch = cellSize + spacing;
  const Vec2 size = glm::max(Vec2(perRow, rows) * pitch - spacing, Vec2(0));
  if (fitToContent) FitInner(1, size.y);

  const Rect inner = InnerRect();
  const Vec2 origin = inner.min + (inner.Size() - size) * alignment;
  for (int index = 0; index < count; ++index) {
    const int row = index / perRow;
    // Five items in three columns leave one empty cell; centred, the last row starts half a cell
    // in.
    const int emptyCells = alignLastRow && row == rows - 1 ? rows * perRow - count : 0;
    const Vec2 cell(static_cast<float>(index % perRow) + static_cast<float>(emptyCells) * alignment.x, rows - 1 - row);
    Place(items[index]->SetSize(cellSize), origin + cell * pitch);
  }
}

void GridLayout::CloneTo(Node& node) const {
  auto& copy = node.Add<GridLayout>(cellSize, spacing, columns);
  copy.alignLastRow = alignLastRow;
  CopySettingsTo(copy);
}

}  // namespace zv
