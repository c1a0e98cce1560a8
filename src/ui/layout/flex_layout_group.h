#pragma once

#include <vector>

#include "engine/ui/layout.h"
#include "engine/values/enum.h"

namespace zv {

/// In a snake, every second line runs backwards.
enum class FlexLayoutMode { vertical, horizontal, grid, snake };
enum class FlexStartAxis { horizontal, vertical };
/// Where the block of cells sits in the rectangle, row by row from the top.
ZV_ENUM(FlexAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
        LowerCenter, LowerRight);

/// Places its node's active children in cells of one size, by their top left corners. It does so at the end of a frame
/// in which its size or its children have changed; after changing a setting, call `SetDirty`.
class FlexLayoutGroup final : public Component {
 public:
  FlexLayoutMode Mode() const { return _mode; }
  void SetMode(FlexLayoutMode mode);
  void SetDirty() { _dirty = true; }
  /// These two lay out now.
  void Rebuild();
  void UpdateUI() { Rebuild(); }
  /// Whether the active children are others, or in another order, than at the last call or rebuild.
  bool ChildrenChanged();

  /// After every rebuild.
  Signal<> Rebuilt;

  /// Whether a grid or snake fills rows or columns first.
  FlexStartAxis startAxis = FlexStartAxis::horizontal;
  /// Cells in a line of a grid or snake.
  int constraintCount = 2;
  Vec2 cellSize{500};
  Vec2 spacing{20};
  Padding padding;
  /// A value outside the nine puts the content at the top left.
  FlexAlignment childAlignment = FlexAlignment::UpperLeft;
  bool controlChildSize = true;
  bool centerIncompleteLine = false;
  /// Sizes the node to its content, on every axis that is not stretched.
  bool resizeContainer = true;
  /// Without `resizeContainer`: scales cells and spacing down to fit the node.
  bool fitInContainer = false;

 private:
  void OnEnable() override { SetDirty(); }
  void OnLayout() override;

  /// How far the content moves from the top left corner, as a share of the room to spare on each axis.
  Vec2 AlignmentShare() const;
  Vec2 CellOf(int index) const;
  Vec2 CellCount() const;
  void CenterLines(Vec2 count);
  Vec2 PaddingSize() const;
  Vec2 BlockSize(Vec2 count) const;
  void ResizeTo(Vec2 content);
  float FitScale(Vec2 block) const;

  FlexLayoutMode _mode = FlexLayoutMode::grid;
  bool _dirty = true;
  std::vector<Ref<Node>> _children;
  /// The column and row of each child; a centred line may be on half steps.
  std::vector<Vec2> _cells;
  Vec2 _laidOutSize{0};
};

}  // namespace zv
