/*
 * Draws the marker as a single sprite child at the position given on construction; Show and Hide
 * switch the whole node, not the sprite alone.
 */
#include "board/elements/expandable/expandable_unit_model.h"

#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace zv {

void ExpandableUnitModel::Build() {
  _renderer = AddSpritePart(GetNode(), "marker", _art, ElementOrder::kMarker);
  _renderer->GetNode().SetLocalPosition(_position);
}

void ExpandableUnitModel::Show() { GetNode().SetActive(true); }

void ExpandableUnitModel::Hide() { GetNode().SetActive(false); }

}  // namespace zv
