/*
 * Gives every active child a cell in column and row units, then turns the cells into positions
 * inside the node. `OnLayout` decides whether a rebuild is due, and `Rebuild` does the work in a
 * fixed order: cells, block size, container size, scale, origin, as each step uses results of
 * those before it. `_children` and `_cells` run in parallel, so one index serves both.
 */
#include "ui/layout/flex_layout_group.h"

#include <limits>

namespace zv {

void FlexLayoutGroup::SetMode(FlexLayoutMode mode) {
  _mode = mode;
  SetDirty();
}

void FlexLayoutGroup::OnLayout() {
  // When an earlier test holds, `ChildrenChanged` is not reached here; `Rebuild` calls it itself,
  // so the stored list is brought up to date either way.
  if (_dirty || GetNode().Size() != _laidOutSize || ChildrenChanged()) Rebuild();
}

bool FlexLayoutGroup::ChildrenChanged() {
  const Node& node = GetNode();
  bool changed = false;
  std::size_t count = 0;
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.Child(i);
    if (!child.IsActiveSelf()) continue;
    if (count == _children.size()) _children.emplace_back();
    if (_children[count].Get() != &child) {
      _children[count] = child;
      changed = true;
    }
    ++count;
  }
  // Compared before the resize, which drops the entries left at the end when children have gone.
  changed = changed || count != _children.size();
  _children.resize(count);
  return changed;
}

void FlexLayoutGroup::Rebuild() {
  _dirty = false;
  ChildrenChanged();
  _cells.clear();
  for (int i = 0; i < std::ssize(_children); ++i) _cells.push_back(CellOf(i));
  const Vec2 count = CellCount();
  // `count` is taken before centring, which needs the full line length and moves cells onto half
  // steps.
  if (centerIncompleteLine) CenterLines(count);

  const Vec2 block = BlockSize(count);
  if (resizeContainer) ResizeTo(block + PaddingSize());
  const float scale = !resizeContainer && fitInContainer ? FitScale(block) : 1;

  // Read after `ResizeTo`, so that the rebuild's own change of size does not call for another one.
  _laidOutSize = GetNode().Size();
  const Vec2 spare = _laidOutSize - (block * scale + PaddingSize());
  const Vec2 origin = spare * AlignmentShare() + Vec2(padding.left, padding.top);
  for (std::size_t i = 0; i < _children.size(); ++i) {
    Node& child = _children[i]->Anchor(anchor::kTopLeft).SetPivot(anchor::kTopLeft);
    if (controlChildSize) child.SetSize(cellSize * scale);
    const Vec2 fromTopLeft = origin + (cellSize + spacing) * scale * _cells[i];
    child.At(fromTopLeft.x, -fromTopLeft.y);
  }
  Rebuilt.Emit();
}

Vec2 FlexLayoutGroup::AlignmentShare() const {
  const int alignment = static_cast<int>(childAlignment);
  if (alignment < 0 || alignment > static_cast<int>(FlexAlignment::LowerRight)) return Vec2(0);
  // MiddleRight is 5: 5 % 3 = 2 and 5 / 3 = 1, halved to (1, 0.5), so all the spare width and half
  // the spare height go before the content.
  return Vec2(alignment % 3, alignment / 3) / 2.0f;
}

Vec2 FlexLayoutGroup::CellOf(int index) const {
  if (_mode == FlexLayoutMode::vertical) return Vec2(0, index);
  if (_mode == FlexLayoutMode::horizontal) return Vec2(index, 0);
  const int perLine = std::max(constraintCount, 1);
  const int line = index / perLine;
  const bool backwards = _mode == FlexLayoutMode::snake && line % 2 == 1;
  // With three to a line, indices 3, 4 and 5 of a snake get places 2, 1 and 0.
  const int place = backwards ? perLine - 1 - index % perLine : index % perLine;
  return startAxis == FlexStartAxis::horizontal ? Vec2(place, line) : Vec2(line, place);
}

Vec2 FlexLayoutGroup::CellCount() const {
  Vec2 count{0};
  for (const Vec2 cell : _cells) count = glm::max(count, cell + 1.0f);
  return count;
}

void FlexLayoutGroup::CenterLines(Vec2 count) {
  const int along = startAxis == FlexStartAxis::horizontal ? 0 : 1;
  const int across = 1 - along;
  for (int line = 0; line < RoundToInt(count[across]); ++line) {
    const auto isInLine = [&](Vec2 cell) { return RoundToInt(cell[across]) == line; };
    float low = std::numeric_limits<float>::max();
    float high = 0;
    for (const Vec2 cell : _cells) {
      if (!isInLine(cell)) continue;
      low = std::min(low, cell[along]);
      high = std::max(high, cell[along]);
    }
    for (Vec2& cell : _cells) {
      // Two cells at 0 and 1 in a line of three move by (3 - 1 - 1) / 2 - 0 = 0.5, to 0.5 and 1.5.
      // Subtracting `low` matters for a snake, whose short line may start at 1.
      if (isInLine(cell)) cell[along] += (count[along] - 1 - (high - low)) / 2 - low;
    }
  }
}

Vec2 FlexLayoutGroup::PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }

Vec2 FlexLayoutGroup::BlockSize(Vec2 count) const {
  // The last cell has no gap after it: three columns of 500 with gaps of 20 give 520 * 3 - 20 =
  // 1540. Without cells the formula would give a negative size.
  return _cells.empty() ? Vec2(0) : (cellSize + spacing) * count - spacing;
}

void FlexLayoutGroup::ResizeTo(Vec2 content) {
  Node& node = GetNode();
  Vec2 size = node.Size();
  for (const int axis : {0, 1}) {
    if (Approximately(node.AnchorMin()[axis], node.AnchorMax()[axis])) size[axis] = content[axis];
  }
  node.SetSize(size);
}

float FlexLayoutGroup::FitScale(Vec2 block) const {
  const Vec2 room = GetNode().Size() - PaddingSize();
  float scale = 1;
  for (const int axis : {0, 1}) {
    // An axis without room is skipped, as it would bring the scale to zero or below. The tighter
    // axis decides for both, which keeps the cells' proportions.
    if (room[axis] > 0 && block[axis] > room[axis]) scale = std::min(scale, room[axis] / block[axis]);
  }
  return scale;
}

}  // namespace zv
