#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/storage/garage_storage.h"
#include "play/containers/container_controller.h"

namespace zv {

class GarageBoxReleaseOrchestrator;
class GarageModel;
class GaragePassage;
struct ItemSlotData;

/// A barn that holds a queue of items behind a door of two slots. A tap sends the door's items out, and the next ones
/// slide up in their place. It never takes items in. It lives in a pool across levels.
class ZizoVazaGarageController final : public ContainerController {
 public:
  static constexpr int DoorSlotCount = 2;
  static constexpr float TapRateLimitSeconds = 0.05f;

  /// Makes the item of a queue entry at a level position; it may give null.
  using Spawner = std::function<ZizoVazaItemController*(const ItemSlotData&, Vec3)>;

  ZizoVazaGarageController();
  ~ZizoVazaGarageController() override;

  /// Readies the garage for a level: empty, unlocked, hidden and turned to its gate. The door always has two slots.
  void ConfigureForLevel(int slotCount, GateDirection gate, float spX, float spY);
  void ReconfigureLayout(float spX, float spY);
  /// Fills the backlog, whose last entry comes out first, and then the door. With nothing to hold it stays hidden.
  void Apply(const std::vector<ItemSlotData>& queue, const Spawner& spawner);
  /// Lets go of every item, without any event.
  void ResetStorage();
  /// Moves backlog items into the free door slots, and gives their number.
  int RefillDoor();
  /// From the door or from the backlog.
  void ForceRemoveSettledItem(ZizoVazaItemController& item);

  GaragePassage& PassageLock() const { return *_passageLock; }
  GarageBoxReleaseOrchestrator& ReleaseOrchestrator() const { return *_releaseOrchestrator; }
  const GarageStorage& Storage() const { return _storage; }
  GarageModel& Model() const { return *_model; }
  /// Something is left, and all of it is clearable.
  bool HoldsOnlyClearable() const { return _storage.HoldsOnlyClearable(); }
  void NotifyComplete() { OnComplete.Emit(*this); }

  /// The items in the door.
  const ItemList& Items() const override { return _storage.Items(); }
  bool IsLocked() const override;
  /// Door and backlog are both empty.
  bool IsComplete() const override { return _storage.IsComplete(); }
  bool IsEmpty() const override { return _storage.IsEmptyStorage(); }
  ItemColor PeakColor() const override { return _storage.PeakColor(); }
  bool HasItemEntering() const override { return _storage.HasItemEntering(); }
  bool IsCompleteByColor() const override { return true; }
  Vec3 GetReleaseGateLevel(const ZizoVazaItemController& item) const override;
  Vec3 GetSpawnOffset() const override { return Vec3(0); }
  bool CanAccept(ItemColor /*color*/, bool /*covered*/) const override { return false; }
  bool TryReserveEmptySlot(ZizoVazaItemController& item, int& slotIdx) override;
  void ClearReservation(int slotIdx) override { _storage.ClearReservation(slotIdx); }
  ZizoVazaItemController* GetReservation(int slotIdx) const override { return _storage.GetReservation(slotIdx); }
  void PlaceItemDirectly(ZizoVazaItemController& item, int slotIdx) override;
  void OnItemArrived(ZizoVazaItemController& /*item*/) override {}
  int CountReleasable() const override { return _storage.CountReleasable(); }
  ItemList ReleaseAllItems(int maxCount) override;
  void OnTouchDown(Vec2 worldPos, TouchContext context) override;

 private:
  struct Slide {
    ItemRef item;
    RoutineHandle routine;
  };

  void Build() override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshCount();
  /// The level position at a height on a door slot's lane.
  Vec2 LanePoint(int slot, float height) const;
  Routine SlideToDoor(ItemRef item, int slot);
  void StopSlide(const ItemRef& item);

  Ref<GarageModel> _model;
  GarageStorage _storage{*this};
  std::unique_ptr<GarageBoxReleaseOrchestrator> _releaseOrchestrator;
  std::unique_ptr<GaragePassage> _passageLock;
  std::vector<Slide> _showAnims;
};

}  // namespace zv
