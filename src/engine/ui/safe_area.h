#pragma once

#include "engine/scene/node.h"

namespace zv {

/// Makes its node fill a full-screen parent, less what lies outside the camera's safe area.
class SafeArea final : public Component {
  void Build() override { Fit(); }
  void OnLayout() override { Fit(); }
  void CloneTo(Node& node) const override { node.Add<SafeArea>(); }
  void Fit();
};

}  // namespace zv
