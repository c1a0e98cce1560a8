#pragma once

#include "board/storage/slot_table.h"
#include "engine/values/ordered_map.h"
#include "engine/values/ordered_set.h"

namespace zv {

class IContainerLike;

/// The place where a releasing container's cars land, and the queue of cars that wait behind it meanwhile.
struct ActiveGate {
  float EntryDist = 0;
  /// May be null.
  Ref<IContainerLike> SourceBox;
  /// The held cars, each with the place of an imagined car ahead from which it keeps its distance.
  OrderedMap<ItemRef, float> Blocks;
  /// The extra centre spacing of that imagined car.
  OrderedMap<ItemRef, float> AheadExtra;
  /// The largest extra centre spacing of any car that has flown out of the source so far.
  float LandingExtra = 0;
  /// Cars this near before the entry are let through, as it is too late to stop them.
  float ClearanceRadius = 0;
  /// The stretch after the entry that must be clear for a landing.
  float ClearanceRadiusDownstream = 0;
  /// Let through by a deadlock break, and not held again until they have passed the entry.
  OrderedSet<ItemRef> ForceReleased;
};

}  // namespace zv
