#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace zv {

/// How a view enters or leaves. Its container calls `Setup` once, then `SetTime` every frame with the real seconds that
/// have passed, the last time with `Duration`.
class ViewTransition {
 public:
  virtual ~ViewTransition() = default;

  /// `partner` is the view that this one changes places with, if any.
  virtual void Setup(Node& view, Node* partner) = 0;
  virtual void SetTime(float seconds) = 0;
  virtual float Duration() const = 0;
};

/// What a view gets unless it is given another: a short fade.
std::shared_ptr<ViewTransition> MakeFadeTransition(bool entering);

}  // namespace zv
