/*
 * Runs a tree of layouts from its outermost enabled one: each arranges its inner layouts before
 * itself, because an inner one may resize its node to fit and the outer one needs that size.
 * Inactive children and those with IgnoreLayout are left out.
 */
#include "engine/ui/layout.h"

namespace zv {
namespace {

bool TakesPart(const Node& node) { return node.IsActiveSelf() && !node.Get<IgnoreLayout>(); }

Layout* EnabledLayoutOf(const Node& node) {
  Layout* layout = node.Get<Layout>();
  return layout && layout->IsEnabled() ? layout : nullptr;
}

}  // namespace

void Layout::OnLayout() {
  // A parent's layout will apply this one during its own pass, so running here too would repeat
  // the work.
  const bool isAppliedByParent = EnabledLayoutOf(*GetNode().Parent()) && TakesPart(GetNode());
  if (!isAppliedByParent) Apply();
}

void Layout::Apply() {
  std::vector<Node*> items = GetNode().Children();
  std::erase_if(items, [](const Node* child) { return !TakesPart(*child); });
  for (const Node* item : items) {
    if (Layout* inner = EnabledLayoutOf(*item)) inner->Apply();
  }
  Arrange(items);
}

Rect Layout::InnerRect() const {
  const Rect& rect = GetNode().LocalRect();
  return {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
}

void Layout::FitInner(int axis, float length) {
  Node& node = GetNode();
  Vec2 size = node.Size();
  size[axis] = length + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
  if (size != node.Size()) node.SetSize(size);
}

// The rectangle's minimum is relative to the pivot. An item of 100 by 50 with a central pivot has
// its minimum at (-50, -25), so a corner at (0, 0) puts it at (50, 25).
void Layout::Place(Node& item, Vec2 corner) { item.SetLocalPosition(corner - item.LocalRect().min); }

void Layout::CopySettingsTo(Layout& copy) const {
  copy.padding = padding;
  copy.alignment = alignment;
  copy.fitToContent = fitToContent;
  copy.SetEnabled(IsEnabled());
}

}  // namespace zv
