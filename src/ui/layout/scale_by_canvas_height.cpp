/*
 * Sets one scale for width and height from the root canvas's height, and again at layout once that
 * height differs.
 */
#include "ui/layout/scale_by_canvas_height.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace zv {
namespace {

float CanvasHeightAbove(const Node& node) {
  const Canvas* canvas = Canvas::RootOf(node);
  return canvas ? canvas->GetNode().Size().y : 0;
}

}  // namespace

void ScaleByCanvasHeight::Apply() {
  _height = CanvasHeightAbove(GetNode());
  // Without a canvas the scale stays as it is, until `OnLayout` finds a height.
  if (_height <= 0) return;
  const float scale = std::min(1.0f, _height / referenceHeight);
  GetNode().SetLocalScale({scale, scale, 1});
}

void ScaleByCanvasHeight::OnLayout() {
  if (CanvasHeightAbove(GetNode()) != _height) Apply();
}

}  // namespace zv
