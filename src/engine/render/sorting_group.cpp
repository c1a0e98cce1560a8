/*
 * Clones a group by adding one with the same sorting.
 */
#include "engine/render/sorting_group.h"

#include "engine/scene/node.h"

namespace zv {

void SortingGroup::CloneTo(Node& node) const { CopySortingTo(node.Add<SortingGroup>()); }

}  // namespace zv
