/*
 * Narrows the clip to the node's world rectangle, so nested masks can only shrink it.
 */
#include "engine/ui/clip_mask.h"

#include "engine/scene/node.h"

namespace zv {

void ClipMask::Modify(DrawState& state) const { state.clip = state.clip.Intersection(GetNode().WorldRect()); }

void ClipMask::CloneTo(Node& node) const { node.Add<ClipMask>().SetEnabled(IsEnabled()); }

}  // namespace zv
