#pragma once

#include "engine/base/ref.h"
#include "engine/render/material.h"

namespace zv {

class Node;

/// Leaves a soft, rounded hole in what is drawn with it.
class CutOutMaterial final : public Material {
 public:
  /// The hole is this node's rectangle, for as long as the node is active.
  Ref<Node> hole;
  /// Both in the units of that node. A radius beyond half the hole's size gives a circle or a pill.
  float cornerRadius = 48;
  float softness = 12;

  std::string_view Code() const override;
  void Apply(Uniforms& uniforms) const override;
};

}  // namespace zv
