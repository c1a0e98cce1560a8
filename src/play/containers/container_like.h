#pragma once

#include "board/level/level_enums.h"
#include "board/storage/slot_table.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "play/containers/touch_target.h"

namespace zv {

class Node;

/// A box or a garage: it holds items in numbered slots, the highest at the gate, and sends them out onto the path.
/// Every position is in level space. Keep one in a `Ref<IContainerLike>`.
class IContainerLike {
 public:
  virtual ~IContainerLike() = default;

  /// Its own node, in whose space the gate is at +y.
  virtual Node& Transform() const = 0;
  virtual Node& GatePoint() const = 0;
  virtual GateDirection GateDir() const = 0;
  virtual int MaxSlots() const = 0;

  /// The settled items: those that have arrived or were placed, not those that only own a slot.
  virtual const ItemList& Items() const = 0;
  int ItemCount() const { return static_cast<int>(Items().size()); }
  /// It can neither release nor take items.
  virtual bool IsLocked() const = 0;
  virtual bool IsComplete() const = 0;
  /// No settled item and no owned slot.
  virtual bool IsEmpty() const = 0;
  /// Of the item that owns the slot nearest the gate, or `None`.
  virtual ItemColor PeakColor() const = 0;
  virtual bool HasItemEntering() const = 0;
  virtual bool IsCompleteByColor() const = 0;

  /// A release run is in progress; the release orchestrators write it.
  virtual bool IsReleasing() const = 0;
  virtual void SetReleasing(bool releasing) = 0;
  /// Enough game time has passed since `MarkTapAccepted`.
  virtual bool IsTapAllowed() const = 0;
  virtual void MarkTapAccepted() = 0;

  /// The container's own position for a slot that does not exist.
  virtual Vec3 GetSlotLevelPos(int idx) const = 0;
  /// Where `item` leaves the container on its way to the path.
  virtual Vec3 GetReleaseGateLevel(const ZizoVazaItemController& item) const = 0;
  /// From a slot's position to where an item parks in it.
  virtual Vec3 GetSpawnOffset() const = 0;

  /// Whether it could take one more short item of that kind now.
  virtual bool CanAccept(ItemColor color, bool covered) const = 0;
  /// `slotIdx` is -1 on failure.
  virtual bool TryReserveEmptySlot(ZizoVazaItemController& item, int& slotIdx) = 0;
  /// These two ignore a slot that does not exist.
  virtual void ClearReservation(int slotIdx) = 0;
  virtual ZizoVazaItemController* GetReservation(int slotIdx) const = 0;
  /// Settles `item` in the slot at once, without moving it.
  virtual void PlaceItemDirectly(ZizoVazaItemController& item, int slotIdx) = 0;
  /// Once, after the level's items have been placed.
  virtual void FinalizeInitialPlacement() {}
  /// An entering item has reached its slot.
  virtual void OnItemArrived(ZizoVazaItemController& item) = 0;

  /// How many items one tap could send out now.
  virtual int CountReleasable() const = 0;
  /// Takes up to `maxCount` items out, in the order in which they are to leave.
  virtual ItemList ReleaseAllItems(int maxCount) = 0;

  Signal<IContainerLike&> OnComplete;
  /// It has accepted a press.
  Signal<IContainerLike&, TouchContext> OnTapped;
  /// Its slots, its items or its lock have changed.
  Signal<IContainerLike&> OnStateChanged;
  /// An item has settled. A garage never raises it.
  Signal<IContainerLike&> OnArrived;
  /// A release has taken items out.
  Signal<IContainerLike&> OnPostRelease;
};

}  // namespace zv
