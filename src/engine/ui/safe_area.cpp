/*
 * Uses the safe rectangle's share of the screen as anchors, with no extra size or offset.
 */
#include "engine/ui/safe_area.h"

#include "engine/render/camera.h"

namespace zv {

void SafeArea::Fit() {
  const Camera& camera = Camera::Main();
  const Rect safe = camera.SafeArea();
  GetNode().SetAnchors(safe.min / camera.ScreenSize(), safe.max / camera.ScreenSize()).SetSizeDelta(Vec2(0)).At(0, 0);
}

}  // namespace zv
