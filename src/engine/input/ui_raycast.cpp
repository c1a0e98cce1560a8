/*
 * Finds the UI nodes under a screen point by testing the shown graphics in world space, and climbs
 * from a hit to the node that handles a press.
 */
#include "engine/input/ui_raycast.h"

#include "engine/input/handler_search.h"
#include "engine/input/handlers.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace zv {
namespace {

bool Catches(const ShownGraphic& shown, Vec2 worldPoint) {
  if (!shown.graphic->IsRaycastTarget() || !shown.state.blocksRaycasts || !shown.Contains(worldPoint)) return false;
  // Filters on the node and on its ancestors must all agree; with no running filter the point is
  // accepted.
  return std::ranges::all_of(RunningHandlersAbove<IRaycastFilter>(&shown.graphic->GetNode()),
                             [&](const IRaycastFilter* filter) { return filter->AcceptsRaycast(worldPoint); });
}

}  // namespace

std::vector<Node*> RaycastUi(Vec2 screenPoint) {
  const Vec2 worldPoint = Camera::Main().ScreenToWorld(screenPoint);
  std::vector<Node*> hits;
  for (const ShownGraphic& shown : GraphicsInDrawOrder()) {
    if (Catches(shown, worldPoint)) hits.push_back(&shown.graphic->GetNode());
  }
  // What is drawn last lies on top, so the draw order is turned round.
  std::ranges::reverse(hits);
  return hits;
}

Node* TopmostUiAt(Vec2 screenPoint) {
  const std::vector<Node*> hits = RaycastUi(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

// A node whose pointer handlers are all disabled is passed over like one with none. A null hit
// gives null.
Node* PressTargetOf(Node* hit) {
  while (hit && RunningHandlers<IPointerHandler>(hit).empty()) hit = hit->Parent();
  return hit;
}

}  // namespace zv
