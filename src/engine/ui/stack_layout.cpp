/*
 * Sums the items' lengths, fits the inner rectangle to the sum if asked, then places the items one
 * after another, aligned as one block.
 */
#include "engine/ui/stack_layout.h"

namespace zv {

void StackLayout::Arrange(const std::vector<Node*>& items) {
  const int along = axis == Axis::Horizontal ? 0 : 1;
  // Starting at minus one spacing leaves gaps only between items: three items of 10 with spacing 2
  // give -2 + 36 = 34.
  float length = items.empty() ? 0 : -spacing;
  for (const Node* item : items) length += item->Size()[along] + spacing;
  if (fitToContent) FitInner(along, length);

  const Rect inner = InnerRect();
  const float start = inner.min[along] + (inner.Size()[along] - length) * alignment[along];
  float used = 0;
  for (Node* item : items) {
    const Vec2 size = item->Size();
    Vec2 corner = inner.min + (inner.Size() - size) * alignment;
    // y grows upwards, so a column counts down from its top end and subtracts the item's height to
    // reach its lower corner.
    corner[along] = axis == Axis::Horizontal ? start + used : start + length - used - size.y;
    Place(*item, corner);
    used += size[along] + spacing;
  }
}

void StackLayout::CloneTo(Node& node) const { CopySettingsTo(node.Add<StackLayout>(axis, spacing)); }

}  // namespace zv
