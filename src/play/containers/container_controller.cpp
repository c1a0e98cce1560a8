/*
 * Supplies the shared body of containers: a gate marker, a resizable row of slot markers, a
 * collider and a tap limiter. Build creates the nodes, SetUpBody then turns the body and fixes the
 * slot count, and PlaceMarkers positions the result.
 */
#include "play/containers/container_controller.h"

#include <fmt/format.h>

#include "board/layout/box_layout.h"
#include "board/layout/level_space.h"
#include "engine/base/time.h"
#include "engine/input/box_collider.h"
#include "engine/scene/node.h"

namespace zv {

void ContainerController::Build() {
  _gate = GetNode().AddChild("Gate");
  _slotsContainer = GetNode().AddChild("Slots");
  _boxCollider = GetNode().Add<BoxCollider>();
}

bool ContainerController::IsTapAllowed() const {
  // With a limit of 0.2, a tap accepted at 10.0 blocks one at 10.1 but not one at 10.3.
  return static_cast<float>(Time::Now() - _lastTapAcceptedTime) >= _tapRateLimitSeconds;
}

void ContainerController::MarkTapAccepted() { _lastTapAcceptedTime = Time::Now(); }

Vec3 ContainerController::GetSlotLevelPos(int idx) const {
  // An index out of range gives the container's own position.
  const Node& marker = idx >= 0 && idx < MaxSlots() ? SlotMarker(idx) : GetNode();
  return LevelSpace::ToLevel(marker.Position());
}

void ContainerController::SetUpBody(int slotCount, GateDirection gate) {
  _gateDirection = gate;
  GetNode().SetLocalRotation(BoxLayout::GateAngle(gate));
  while (MaxSlots() < slotCount)
    _slotTransforms.emplace_back(_slotsContainer->AddChild(fmt::format("Slot_{}", MaxSlots())));
  // A negative count is treated as zero, so the loop ends once no markers are left.
  while (MaxSlots() > std::max(0, slotCount)) {
    _slotTransforms.back()->Destroy();
    _slotTransforms.pop_back();
  }
  _isReleasing = false;
  _lastTapAcceptedTime = kNeverTapped;
}

void ContainerController::PlaceMarkers(float spX, float spY, int visualSlots, Vec2 slotOffset) {
  if (_slotTransforms.empty()) return;
  // Always laid out as for a top gate, since SetUpBody has rotated the whole node; using the real
  // direction would turn the markers twice.
  const BoxDims dims = BoxLayout::Dims(visualSlots, GateDirection::Top, spX, spY);
  _gate->SetLocalPosition(BoxLayout::GateLocalPos(GateDirection::Top, dims.boxW, dims.boxH));
  _slotsContainer->SetLocalPosition(slotOffset);
  for (int slot = 0; slot < MaxSlots(); ++slot)
    SlotMarker(slot).SetLocalPosition(BoxLayout::SlotLocalPos(slot, visualSlots, GateDirection::Top, spX, spY));
}

}  // namespace zv
