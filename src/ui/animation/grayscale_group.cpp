/*
 * Switches the node's `SubtreeEffect` between full grey and none, adding it if absent.
 */
#include "ui/animation/grayscale_group.h"

#include "engine/render/subtree_effect.h"
#include "engine/scene/node.h"

namespace zv {

void GrayscaleGroup::SetGrayscale(bool active) {
  _isGrayscale = active;
  GetNode().GetOrAdd<SubtreeEffect>().grey = active ? 1 : 0;
}

}  // namespace zv
