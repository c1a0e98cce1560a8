/*
 * Sizes a stretchable holder: the base class lays out the slots, and one footprint, taken from the
 * data size or else from the slot layout, then drives both the touch collider and the body sprite.
 */
#include "play/containers/expandable_box_controller.h"

#include "board/layout/box_layout.h"
#include "board/models/box_model.h"
#include "engine/input/box_collider.h"
#include "engine/render/sprite_renderer.h"

namespace zv {
namespace {

constexpr float kUnsetSqrSize = 0.0001f;
constexpr float kUprightWidth = 6.3f;
constexpr float kSidewaysWidth = 6.6f;
constexpr float kSidewaysTrim = 0.1f;

}  // namespace

void ExpandableBoxController::ReconfigureLayout(float spX, float spY, int visualSlots, Vec2 slotOffset) {
  ZizoVazaBoxController::ReconfigureLayout(spX, spY, visualSlots, slotOffset);
  const BoxDims dims = BoxLayout::Dims(visualSlots, GateDirection::Top, spX, spY);
  // The length is compared squared, so a data size shorter than 0.01 counts as unset.
  UpdateModelForLayout(SqrLength(SizeData()) > kUnsetSqrSize ? SizeData() : Vec2(dims.boxW, dims.boxH));
}

void ExpandableBoxController::UpdateModelForLayout(Vec2 footprint) {
  Collider().size = footprint;
  const bool sideways = GateDir() == GateDirection::Right || GateDir() == GateDirection::Left;
  SpriteRenderer& body = Model().Renderer();
  body.drawMode = SpriteDrawMode::Sliced;
  // Only the height follows the footprint: a height of 5 gives a body of 6.6 by 4.9 sideways and
  // 6.3 by 5 upright.
  body.SetSize(sideways ? Vec2(kSidewaysWidth, footprint.y - kSidewaysTrim) : Vec2(kUprightWidth, footprint.y));
}

}  // namespace zv
