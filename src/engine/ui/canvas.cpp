/*
 * Fits a root canvas to the camera's view, at build, on layout and whenever the camera changes.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace zv {

Canvas* Canvas::RootOf(const Node& node) {
  Canvas* outermost = nullptr;
  for (const Node* at = &node; at; at = at->Parent()) {
    if (Canvas* canvas = at->Get<Canvas>()) outermost = canvas;
  }
  return outermost;
}

float Canvas::PixelsPerUnit() {
  // The smaller ratio wins, so the reference size fits both ways: a 2160 by 2340 screen gives 2
  // and 1, hence 1, and a root size of 2160 by 2340.
  const Vec2 fit = Camera::Main().ScreenSize() / kReferenceSize;
  return std::min(fit.x, fit.y);
}

float Canvas::WorldPerUnit() { return PixelsPerUnit() / Camera::Main().PixelsPerUnit(); }

Vec2 Canvas::RootSize() { return Camera::Main().ScreenSize() / PixelsPerUnit(); }

void Canvas::Build() {
  // Searches from the parent, so as not to find itself.
  const Canvas* outer = GetNode().Parent()->GetInParents<Canvas>();
  if (outer && _inheritsLayer) SetSortingLayer(outer->SortingLayerName());
  Camera::Main().OnChange.Connect(this, &Canvas::FitToView);
  FitToView();
}

void Canvas::FitToView() {
  if (!IsRoot()) return;
  Node& node = GetNode();
  const float outerScale = node.Parent()->WorldScale().x;
  // Nothing can be divided by a zero scale.
  if (outerScale == 0) return;
  node.Anchor(anchor::kCenter).SetPivot(anchor::kCenter).SetSize(RootSize());
  // Dividing by the parent's scale cancels it.
  node.SetLocalScale(WorldPerUnit() / outerScale).SetPosition(Camera::Main().Position());
}

void Canvas::CloneTo(Node& node) const { CopySortingTo(node.Add<Canvas>()); }

}  // namespace zv
