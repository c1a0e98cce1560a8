#pragma once

#include "engine/scene/component.h"

namespace zv {

/// Draws a profile frame over its node's rectangle.
class AvatarFrameView final : public Component {
 public:
  // TODO(lobby): draw it.
  void SetFrame(int /*frameId*/, bool /*locked*/) {}
};

}  // namespace zv
