/*
 * Turns slot numbers into lanes and rows, and these into positions around the box's centre.
 * SlotToGrid and GridToSlot are inverses for existing slots, and both count back from the gate,
 * where the highest number lies. Dims and SlotLocalPos then lay the rows along x for a side gate
 * and along y for a top or bottom one.
 */
#include "board/layout/box_layout.h"

namespace zv {
namespace {

bool IsSideGate(GateDirection gate) { return gate != GateDirection::Top && gate != GateDirection::Bottom; }

/// The middle index of `count` things in a line.
float Middle(int count) { return static_cast<float>(count - 1) / 2; }

/// From the first slot centre to the last, and half a unit beyond each.
float Extent(int count, float spacing) { return static_cast<float>(count - 1) * spacing + 1; }

}  // namespace

int BoxLayout::InnerDim(int slotCount) { return slotCount < 2 ? 1 : 2; }

int BoxLayout::RowCount(int slotCount) {
  // Rounds up for two lanes: 5 slots give 2 + 1 = 3 rows.
  const int lanes = InnerDim(slotCount);
  return slotCount / lanes + slotCount % lanes;
}

int BoxLayout::RowFromGate(int slot, int slotCount) {
  return slot >= 0 && slot < slotCount ? SlotToGrid(slot, slotCount).rowFromGate : 0;
}

SlotCell BoxLayout::SlotToGrid(int slot, int slotCount) {
  // Slot 3 of 5 is 1 from the gate, so it is in lane 1 of row 0. The slot must exist: slot 6 of 5
  // would give row -1, which is why RowFromGate checks first.
  const int fromGate = slotCount - 1 - slot;
  const int lanes = InnerDim(slotCount);
  return {fromGate % lanes, fromGate / lanes};
}

int BoxLayout::GridToSlot(int colIndex, int rowFromGate, int slotCount) {
  // Lane 1 of row 2 with 5 slots gives 5, which is past the last slot, so -1. The lane itself is
  // not checked: lane 2 of row 0 would give the same slot as lane 0 of row 1.
  const int fromGate = colIndex + rowFromGate * InnerDim(slotCount);
  return fromGate >= 0 && fromGate < slotCount ? slotCount - 1 - fromGate : -1;
}

int BoxLayout::PartnerSlot(int slot, int slotCount) {
  if (slotCount < 2) return -1;
  // Lane 1 has the lower number of a pair. With 5 slots, 4 and 3 are partners, while slot 0 looks
  // for -1 and has none.
  const int partner = SlotToGrid(slot, slotCount).colIndex == 0 ? slot - 1 : slot + 1;
  return partner >= 0 && partner < slotCount ? partner : -1;
}

BoxDims BoxLayout::Dims(int slotCount, GateDirection gate, float spX, float spY) {
  const int cols = IsSideGate(gate) ? RowCount(slotCount) : InnerDim(slotCount);
  const int rows = IsSideGate(gate) ? InnerDim(slotCount) : RowCount(slotCount);
  // Five slots with a top gate and spacings of 1.2 make 2 columns by 3 rows, 2.2 wide and 3.4
  // high.
  return {cols, rows, Extent(cols, spX), Extent(rows, spY)};
}

Vec2 BoxLayout::SlotLocalPos(int slot, int slotCount, GateDirection gate, float spX, float spY) {
  const SlotCell cell = SlotToGrid(slot, slotCount);
  const float across = static_cast<float>(cell.colIndex) - Middle(InnerDim(slotCount));
  const float towardsGate = Middle(RowCount(slotCount)) - static_cast<float>(cell.rowFromGate);
  // Lane 0 is on the left for a top or bottom gate and uppermost for a side gate, so opposite
  // gates mirror the grid instead of turning it. Slot 4 of 5 has across -0.5 and towardsGate 1:
  // (-0.5, 1) spacings for Top, (1, 0.5) for Right.
  switch (gate) {
    case GateDirection::Top:
      return {across * spX, towardsGate * spY};
    case GateDirection::Bottom:
      return {across * spX, -towardsGate * spY};
    case GateDirection::Right:
      return {towardsGate * spX, -across * spY};
    default:
      return {-towardsGate * spX, -across * spY};
  }
}

Vec3 BoxLayout::GateLocalPos(GateDirection dir, float boxW, float boxH) {
  switch (dir) {
    case GateDirection::Left:
      return {-boxW / 2 - GateGap, 0, 0};
    case GateDirection::Top:
      return {0, boxH / 2 + GateGap, 0};
    case GateDirection::Bottom:
      return {0, -boxH / 2 - GateGap, 0};
    default:
      return {boxW / 2 + GateGap, 0, 0};
  }
}

Vec2 BoxLayout::RotateSpacingByGate(GateDirection gate, float horizontal, float vertical) {
  const bool swapped = gate == GateDirection::Left || gate == GateDirection::Right;
  return glm::abs(swapped ? Vec2(vertical, horizontal) : Vec2(horizontal, vertical));
}

float BoxLayout::GateAngle(GateDirection gate) {
  switch (gate) {
    case GateDirection::Right:
      return -90;
    case GateDirection::Left:
      return 90;
    case GateDirection::Bottom:
      return 180;
    default:
      return 0;
  }
}

}  // namespace zv
