#pragma once

#include "engine/values/enum.h"

// The puzzle's enumerations. Level files hold their numbers, so the order of each is fixed.
namespace zv {

/// `None` is an empty slot, or a lock, key or cover colour that is not set. A colour that nobody sets is `Red`.
ZV_ENUM(ItemColor, Red, Blue, Green, Yellow, Cyan, Purple, Orange, DarkGreen, White, Lilac, None, Brown, Bubblegum,
        Cherry, Cream, DarkBlue, Pink, Glass);

/// A `Loop` is closed. A `Tunnel` is open: cars leave at its far end and come back in at its start.
ZV_ENUM(PathType, Loop, Tunnel);

/// The side of a box that its gate is on.
ZV_ENUM(GateDirection, Right, Left, Top, Bottom);

/// Of four values given for the four gates, the one for `gate`; `otherwise` for a number that names no gate.
template <class T>
T ByGate(GateDirection gate, const T& right, const T& left, const T& top, const T& bottom, const T& otherwise = T{}) {
  switch (gate) {
    case GateDirection::Right:
      return right;
    case GateDirection::Left:
      return left;
    case GateDirection::Top:
      return top;
    case GateDirection::Bottom:
      return bottom;
  }
  return otherwise;
}

/// A kind of container: `Default`, `Barn` (a garage), `ExtraHolder` or `Blooming_Stall` (expandable). Also the tag of a
/// box element: `Curtain` (colour locker), `Glass_Stall` (count locker), `Colored_Stall` (custom colour holder),
/// `PadLockHolder`, `Surprise_Crate` (hidden box) or `Passage`. `Cache` and `KeyHolderUnit` are built like `Default`.
ZV_ENUM(BoxHolderType, Default, Barn, ExtraHolder, Curtain, Glass_Stall, Colored_Stall, Cache, KeyHolderUnit,
        PadLockHolder, Blooming_Stall, Surprise_Crate, Passage);

/// An element that one item carries.
ZV_ENUM(ItemElementKind, None, Mystery, KeyHolder, Frozen, Screw, Long, Covered, Connected, Expandable, Glass);

}  // namespace zv
