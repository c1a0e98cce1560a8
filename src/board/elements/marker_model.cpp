/*
 * Adds one sprite under the model's node, with the art and offset given to the constructor.
 */
#include "board/elements/marker_model.h"

#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "engine/render/sprite_renderer.h"

namespace zv {

void MarkerModel::Build() {
  AddSpritePart(GetNode(), "marker", _art, ElementOrder::kMarker).GetNode().SetLocalPosition(_position);
}

}  // namespace zv
