/*
 * Goes through the node's drawables and returns the first that is no `Graphic`, passing over UI
 * parts.
 */
#include "ui/animation/renderer_color.h"

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace zv {

Drawable* RendererColor::FindRenderer(const Node& node) {
  for (Drawable* drawable : node.GetAllInChildren<Drawable>()) {
    if (!dynamic_cast<Graphic*>(drawable)) return drawable;
  }
  return nullptr;
}

}  // namespace zv
