#pragma once

#include <vector>

#include "engine/base/math.h"

namespace zv {

class Node;

/// The nodes whose graphics take the pointer at a screen point, topmost first. Clip masks, groups that let the pointer
/// through and raycast filters are honoured.
std::vector<Node*> RaycastUi(Vec2 screenPoint);
/// The first of them, or null.
Node* TopmostUiAt(Vec2 screenPoint);
inline bool IsOverUi(Vec2 screenPoint) { return TopmostUiAt(screenPoint) != nullptr; }

/// The node that takes a press which lands on `hit`: the first from there up with a running pointer handler, or null.
Node* PressTargetOf(Node* hit);

}  // namespace zv
