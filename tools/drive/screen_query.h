#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

/// What a player would see and could touch. The nodes that these give are good until the next frame.
namespace zv {

/// Active, not faded out, and with some of its rectangle, if it has one, on the screen and not clipped away.
bool IsShown(const Node& node);
/// The part of its rectangle that can be seen, in screen pixels; the point where it stands when it has none.
Rect VisibleScreenRect(const Node& node);

/// In tree order.
std::vector<Node*> ActiveNodes();
/// The active nodes that `name` picks: a node's name, after those of any of its ancestors, joined by slashes. Those
/// whose path ends in exactly that come first, and within either kind the later in the tree come first.
std::vector<Node*> FindActive(std::string_view name);
/// Those of them that are shown.
std::vector<Node*> FindShown(std::string_view name);

/// A screen point at which a touch reaches the node now, its centre if possible; nothing while it is covered.
std::optional<Vec2> TapPointOf(Node& node);
/// No group around it forbids interaction, as one does during a transition.
bool IsInInteractableGroup(const Node& node);
/// It is itself made to answer a touch, and one would reach it now.
bool IsTappable(Node& node);

}  // namespace zv
