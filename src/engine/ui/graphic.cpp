/*
 * Pairs each graphic with the draw state collected for it, and tests points and visible areas
 * against that state's clip.
 */
#include "engine/ui/graphic.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"

namespace zv {

void Graphic::CloneTo(Node& node) const { CopyGraphicTo(node.Add<Graphic>()); }

void Graphic::CopyGraphicTo(Graphic& copy) const {
  CopyLookTo(copy);
  copy._raycastTarget = _raycastTarget;
}

bool ShownGraphic::Contains(Vec2 world) const {
  const Node& node = graphic->GetNode();
  // A node scaled to nothing has no inverse transform, so the determinant is checked before the
  // point is taken into local space.
  const Affine& toWorld = node.WorldTransform();
  return state.clip.Contains(world) && toWorld.Determinant() != 0 &&
         node.LocalRect().Contains(toWorld.Inverse().Point(world));
}

Rect ShownGraphic::VisibleRect() const {
  return graphic->GetNode().WorldRect().Intersection(state.clip).Intersection(Camera::Main().View());
}

std::vector<ShownGraphic> GraphicsInDrawOrder() {
  Engine& engine = Engine::Get();
  std::vector<ShownGraphic> shown;
  for (const DrawItem& item : engine.System<DrawList>().Collect(engine.Root())) {
    // The collected order is kept, and drawables that are not graphics drop out.
    if (auto* graphic = dynamic_cast<Graphic*>(item.drawable)) shown.push_back({graphic, item.state});
  }
  return shown;
}

}  // namespace zv
