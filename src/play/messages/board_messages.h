#pragma once

#include <memory>
#include <vector>

#include "board/level/level_enums.h"
#include "engine/base/ref.h"

// What board play tells the elements, through the `WorldMessenger`.
namespace zv {

class IContainerLike;
class Node;

/// A box has completed, or is full of clearable items of one colour, or has shed a full set of towels of `Color`.
struct BoxCompletedMessage {
  Ref<IContainerLike> CompletedBox;
  ItemColor Color = ItemColor::None;
};

/// The magnet has removed a group of items, or peeled their towels.
struct RemoveItemCompletionMessage {
  ItemColor Color = ItemColor::None;
  /// A long item counts 2.
  int RemovedSlotCount = 0;
  /// How many boxes the removal counts for.
  int BoxCount = 1;
};

/// The listeners' answer to a `BeginCoverMagnetFlightMessage`; it is complete when the publishing call returns.
struct CoverMagnetFlightResult {
  /// The towels that will fly to the magnet.
  std::vector<Ref<Node>> FlightTransforms;
  /// The slots of the items that were peeled.
  int SlotCount = 0;
};

/// The magnet asks for the towels of a colour.
struct BeginCoverMagnetFlightMessage {
  ItemColor Color = ItemColor::None;
  std::shared_ptr<CoverMagnetFlightResult> Result = std::make_shared<CoverMagnetFlightResult>();
};

/// The towels' flight has ended, or could not start.
struct EndCoverMagnetFlightMessage {};

}  // namespace zv
