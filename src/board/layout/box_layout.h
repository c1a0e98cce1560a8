#pragma once

#include "board/level/level_enums.h"
#include "engine/base/math.h"

namespace zv {

/// A slot's place in its container: its lane, and its row counted from the gate.
struct SlotCell {
  int colIndex = 0;
  int rowFromGate = 0;
  bool operator==(const SlotCell&) const = default;
};

/// The shape of a slot grid, and the size of the box around it.
struct BoxDims {
  int cols = 0;
  int rows = 0;
  float boxW = 0;
  float boxH = 0;
};

/// The geometry of a container's slots. They are numbered from the back, in two lanes (one below two slots); with an
/// odd count the rear row has only lane 0:
///
///            lane 0  1
///     row 0       4  3    at the gate
///     row 1       2  1
///     row 2       0
///
/// The numbering depends on the slot count alone, whichever side the gate is on.
class BoxLayout {
 public:
  /// How far outside the box's edge the gate marker lies.
  static constexpr float GateGap = 0.2f;

  /// The number of lanes.
  static int InnerDim(int slotCount);
  static int RowCount(int slotCount);
  /// 0 for a slot that does not exist.
  static int RowFromGate(int slot, int slotCount);
  static SlotCell SlotToGrid(int slot, int slotCount);
  /// -1 where there is no slot.
  static int GridToSlot(int colIndex, int rowFromGate, int slotCount);
  /// The slot in the other lane of the same row, or -1.
  static int PartnerSlot(int slot, int slotCount);

  /// `spX` and `spY` are the distances between slot centres.
  static BoxDims Dims(int slotCount, GateDirection gate, float spX, float spY);
  /// These two are relative to the box's centre.
  static Vec2 SlotLocalPos(int slot, int slotCount, GateDirection gate, float spX, float spY);
  static Vec3 GateLocalPos(GateDirection dir, float boxW, float boxH);
  /// A side gate swaps the two spacings. Both come out positive.
  static Vec2 RotateSpacingByGate(GateDirection gate, float horizontal, float vertical);
  /// The degrees by which a box drawn with its gate at the top is turned.
  static float GateAngle(GateDirection gate);
};

}  // namespace zv
