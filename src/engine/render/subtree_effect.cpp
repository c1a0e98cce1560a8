/*
 * Folds a grey and a material into the draw state.
 */
#include "engine/render/subtree_effect.h"

#include "engine/scene/node.h"

namespace zv {

void SubtreeEffect::Modify(DrawState& state) const {
  // The stronger grey wins, without adding up: 0.3 and 0.5 give 0.5.
  state.grey = std::max(state.grey, grey);
  if (material) state.material = material.get();
}

void SubtreeEffect::CloneTo(Node& node) const {
  auto& copy = node.Add<SubtreeEffect>();
  copy.grey = grey;
  copy.material = material;
  copy.SetEnabled(IsEnabled());
}

}  // namespace zv
