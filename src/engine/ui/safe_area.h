#pragma once

#include "engine/ui/layout.h"

namespace zv {

/// Makes its node fill a full-screen parent, less the edges that a notch or a system bar covers.
class SafeArea final : public Component {
 public:
  /// The covered edges in screen pixels; none on a desktop.
  static const Padding& ScreenInsets();
  static void SetScreenInsets(Padding insets);

 private:
  void Build() override { Fit(); }
  void OnLayout() override { Fit(); }
  void CloneTo(Node& node) const override { node.Add<SafeArea>(); }
  void Fit();
};

}  // namespace zv
