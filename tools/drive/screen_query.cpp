/*
 * Answers which nodes a name picks, whether they can be seen and where a touch would get through
 * to them. Names are matched against the active tree, and IsShown then narrows the result by the
 * draw state gathered from the root down and by the camera's view. TapPointOf tries real raycasts
 * at sample points, and IsTappable adds the node's own readiness. Nothing is kept between calls,
 * so an answer holds only until the scene changes.
 */
#include "drive/screen_query.h"

#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/input/ui_raycast.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"
#include "engine/ui/control.h"
#include "engine/values/text.h"

namespace zv {
namespace {

/// Where to try for a spot that is not covered, as fractions of a side.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

DrawState StateOf(const Node& node) {
  // The parents come first, so that each element modifies the state its ancestors have left, such
  // as the clip and the alpha.
  DrawState state = node.Parent() ? StateOf(*node.Parent()) : DrawState();
  for (const auto& component : node.Components()) {
    const auto* element = dynamic_cast<const DrawElement*>(component.get());
    if (element && element->IsActiveAndEnabled()) element->Modify(state);
  }
  return state;
}

const BoxCollider* ColliderOf(const Node& node) {
  const auto* collider = node.Get<BoxCollider>();
  return collider && collider->IsActiveAndEnabled() ? collider : nullptr;
}

// A node without collider or size, such as a plain group, has no rectangle to clip, so IsShown
// goes by its activity and alpha alone.
bool HasExtent(const Node& node) { return ColliderOf(node) || !node.LocalRect().IsEmpty(); }

Rect VisibleWorldRect(const Node& node) {
  const BoxCollider* collider = ColliderOf(node);
  const Rect bounds = collider ? collider->WorldBounds() : node.WorldRect();
  return HasExtent(node) ? bounds.Intersection(StateOf(node).clip).Intersection(Camera::Main().View()) : bounds;
}

void CollectActive(const Node& parent, std::vector<Node*>& nodes) {
  for (int index = 0; index < parent.ChildCount(); ++index) {
    Node& child = parent.Child(index);
    // An inactive child takes its whole subtree with it.
    if (!child.IsActiveSelf()) continue;
    nodes.push_back(&child);
    CollectActive(child, nodes);
  }
}

// The last name must be the node's own; the others are looked for upwards and may skip levels, so
// "modal_win/next" also picks modal_win/panel/next. The list must not be empty, which FindActive
// sees to.
bool IsPickedBy(const Node& node, const std::vector<std::string>& names) {
  auto wanted = names.rbegin();
  if (node.Name() != *wanted++) return false;
  for (const Node* above = node.Parent(); above && wanted != names.rend(); above = above->Parent()) {
    if (above->Name() == *wanted) ++wanted;
  }
  return wanted == names.rend();
}

/// Whether `hit` is drawn over everything that `node` and its descendants draw.
bool IsDrawnOver(const Node& hit, const Node& node) {
  DrawList list;
  const std::vector<DrawItem>& items = list.Collect(Engine::Get().Root());
  // Goes from the last item drawn to the first, so whichever of the two turns up first lies on
  // top. When neither draws anything, the answer is true.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const Node& drawn = item->drawable->GetNode();
    if (drawn.IsUnder(node)) return false;
    if (&drawn == &hit) break;
  }
  return true;
}

bool Reaches(Vec2 point, Node& node) {
  Node* hit = TopmostUiAt(point);
  // A touch on a control's icon or label is a touch on the control.
  Node* taker = PressTargetOf(&node);
  if (taker == &node || (taker && taker->Get<Control>())) return PressTargetOf(hit) == taker;

  if (const BoxCollider* collider = ColliderOf(node)) {
    // Probes are spread over the bounding rectangle, which can be larger than the collider's own
    // shape.
    if (!collider->Contains(Camera::Main().ScreenToWorld(point))) return false;
  }
  if (hit && hit->IsUnder(node)) return true;
  // The touch has missed everything under the node, so a panel that contains controls does not
  // count as reached.
  if (node.GetInChildren<Control>()) return false;
  // What remains is reached when no UI was hit, when the hit is one of its ancestors, or when the
  // hit is drawn behind it.
  return !hit || node.IsUnder(*hit) || !IsDrawnOver(*hit, node);
}

}  // namespace

bool IsShown(const Node& node) {
  return node.IsActiveInHierarchy() && StateOf(node).alpha > 0 &&
         (!HasExtent(node) || !VisibleWorldRect(node).IsEmpty());
}

Rect VisibleScreenRect(const Node& node) {
  const Rect rect = VisibleWorldRect(node);
  return {Camera::Main().WorldToScreen(rect.min), Camera::Main().WorldToScreen(rect.max)};
}

std::vector<Node*> ActiveNodes() {
  std::vector<Node*> nodes;
  CollectActive(Engine::Get().Root(), nodes);
  return nodes;
}

std::vector<Node*> FindActive(std::string_view name) {
  const std::vector<std::string> names = Split(name, '/', EmptyParts::Drop);
  if (names.empty()) return {};
  std::vector<Node*> nodes = ActiveNodes();
  std::erase_if(nodes, [&](const Node* node) { return !IsPickedBy(*node, names); });
  // Puts later nodes first, and children ahead of their parents.
  std::ranges::reverse(nodes);
  // Names that stand directly one after the other in the path go ahead of matches with levels
  // skipped. The partition is stable, so the order from the reversal holds within each part.
  std::ranges::stable_partition(nodes, [&](const Node* node) { return node->Path().ends_with(name); });
  return nodes;
}

std::vector<Node*> FindShown(std::string_view name) {
  std::vector<Node*> nodes = FindActive(name);
  std::erase_if(nodes, [](const Node* node) { return !IsShown(*node); });
  return nodes;
}

std::optional<Vec2> TapPointOf(Node& node) {
  if (Input::Get().IsBlocked()) return std::nullopt;
  const Rect rect = VisibleScreenRect(node);
  // The middle is tried first, then points to its sides: a rectangle of 100 by 100 gives (50, 50),
  // (30, 50), (70, 50) and so on, 25 at most.
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      if (const Vec2 point = rect.At({x, y}); Reaches(point, node)) return point;
    }
  }
  return std::nullopt;
}

bool IsInInteractableGroup(const Node& node) { return StateOf(node).interactable; }

bool IsTappable(Node& node) {
  // Without a collider, the node has to handle pointers itself and keep its own presses. A
  // button's icon therefore is not tappable here, though TapPointOf can find a point on it.
  if (!ColliderOf(node) && (!node.Get<IPointerHandler>() || PressTargetOf(&node) != &node)) return false;
  const auto* control = node.Get<Control>();
  // The raycasts come last, since they cost the most.
  return (!control || control->IsUsable()) && IsShown(node) && TapPointOf(node);
}

}  // namespace zv
