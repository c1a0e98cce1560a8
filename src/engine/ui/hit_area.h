#pragma once

#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace zv {

/// An invisible rectangle that catches the pointer: for a handler on or above its node, or just to block what is below.
class HitArea final : public Graphic {
  // A cloned control has already brought one along.
  void CloneTo(Node& node) const override { CopyGraphicTo(node.GetOrAdd<HitArea>()); }
};

}  // namespace zv
