#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "board/storage/box_storage.h"
#include "engine/scene/node.h"
#include "play/containers/connected_group_ropes.h"
#include "play/containers/container_controller.h"

namespace zv {

class BarrierModel;
class BoxElement;
class BoxReleaseOrchestrator;
class CustomColorHolder;
class SpriteRenderer;
class ZizoVazaBoxModel;
class ZizoVazaCompleteBoxFx;
class ZizoVazaGateModel;

/// A stall on the board, and the only container that takes items in from the path. Its `BoxStorage` decides; the box
/// adds the geometry, the elements that may lock it, and what is shown. It lives in a pool across levels.
class ZizoVazaBoxController : public ContainerController {
 public:
  static constexpr float TapRateLimitSeconds = 0.2f;
  /// A plain box has this data size and is laid out for this many slots, however few it has.
  static constexpr Vec2 kPlainSize{6, 14};
  static constexpr int kPlainVisualSlots = 8;

  /// `plateArt` is the key of the body's sprite.
  explicit ZizoVazaBoxController(std::string_view plateArt = "Board/pen");
  ~ZizoVazaBoxController() override;

  // Set-up.

  /// Before `ConfigureForLevel`.
  void SetDataSize(Vec2 size) { _sizeData = size; }
  /// Readies the box for a level: empty, with its elements cleared, turned to its gate and laid out.
  void ConfigureForLevel(int slotCount, GateDirection gate, float spX, float spY, int visualSlots, bool isExtraHolder,
                         bool isExpandable, Vec2 slotOffset);
  /// Gives the plate its natural scale.
  void Init();
  virtual void ReconfigureLayout(float spX, float spY, int visualSlots, Vec2 slotOffset);
  /// Empties the box and returns its ropes. A completion show that is running ends without its events, and a burst
  /// that still plays over the box goes back to its pool.
  void ResetStorage();

  Vec2 SizeData() const { return _sizeData; }
  bool IsExtraHolder() const { return _isExtraHolder; }
  bool IsExpandableHolder() const { return _isExpandableHolder; }
  ZizoVazaBoxModel& Model() const { return *_model; }
  ZizoVazaGateModel& GateModel() const { return *_gateModel; }
  const BoxStorage& Storage() const { return _storage; }
  BoxReleaseOrchestrator& ReleaseOrchestrator() const { return *_releaseOrchestrator; }
  ConnectedGroupRopes& Ropes() { return _ropes; }

  // Contents; `BoxStorage` has the rules.

  const ItemList& Items() const override { return _storage.Items(); }
  bool IsComplete() const override { return _storage.IsComplete(); }
  bool IsEmpty() const override { return _storage.IsEmptyStorage(); }
  ItemColor PeakColor() const override { return _storage.PeakColor(); }
  bool HasItemEntering() const override { return _storage.HasItemEntering(); }
  bool IsCompleteByColor() const override { return _storage.IsCompleteByColor(); }
  /// The completion show is running: the locks that count finished boxes have not heard of this one yet.
  bool IsCelebrating() const { return _completionShow.IsRunning(); }
  ZizoVazaItemController* PeakItem() const { return _storage.PeakItem(); }
  bool IsUniform() const { return _storage.IsUniform(); }
  bool HoldsOnlyClearable() const { return _storage.HoldsOnlyClearable(); }
  int OccupiedSlotsPhysical() const { return _storage.PhysicalOccupiedSlots(); }

  // Taking items in.

  /// The park offset of the gate's side, in level units: it follows the box's scale, not the level's.
  Vec3 GetSpawnOffset() const override;
  bool CanAccept(ItemColor color, bool covered) const override { return _storage.CanAccept(color, covered); }
  bool CanAcceptLong(ItemColor color, bool covered) const { return _storage.CanAcceptLong(color, covered); }
  bool TryReserveEmptySlot(ZizoVazaItemController& item, int& slotIdx) override;
  bool TryReserveLongBand(ZizoVazaItemController& item, int& front, int& rear);
  void ClearReservation(int slotIdx) override { _storage.ClearReservation(slotIdx); }
  ZizoVazaItemController* GetReservation(int slotIdx) const override { return _storage.GetReservation(slotIdx); }
  void PlaceItemDirectly(ZizoVazaItemController& item, int slotIdx) override;
  void PlaceItemDirectlyLong(ZizoVazaItemController& item, int front, int rear);
  void OnItemArrived(ZizoVazaItemController& item) override { _storage.OnItemArrived(item); }
  void InvokeCheckCompletion() { _storage.CheckCompletion(); }

  // Letting them out.

  void OnTouchDown(Vec2 worldPos, TouchContext context) override;
  Vec3 GetReleaseGateLevel(const ZizoVazaItemController& item) const override;
  int CountReleasable() const override { return _storage.CountReleasable(); }
  /// What `ReleaseAllItems` would take.
  ItemList PeekReleasable(int maxCount) const { return _storage.PeekReleasable(maxCount); }
  /// The released items leave their connected groups, whose ropes break.
  ItemList ReleaseAllItems(int maxCount) override;
  void TryRevealMysteryItems() { _storage.TryRevealMysteryItems(); }

  // Boosters.

  bool CanShuffle() const;
  void Shuffle();
  /// Closes the gaps; the items that move jump after `delay` seconds.
  void CompactSlots(float delay);
  void ForceRestoreItemToSlot(ZizoVazaItemController& item, int slotIdx, int rearSlotIdx);
  void ForceRemoveSettledItem(ZizoVazaItemController& item) { _storage.ForceRemoveSettledItem(item); }
  /// Also tells the item why.
  void ForceRemoveSettledItem(ZizoVazaItemController& item, ItemRemovalReason reason);

  // Elements: further components on the box's node.

  bool IsLocked() const override;
  bool IsBoosterBlocked() const;
  template <class T>
  T* GetElement() const {
    return GetNode().Get<T>();
  }
  template <class T>
  T& GetOrAddElement() {
    return GetNode().GetOrAdd<T>();
  }
  /// Active or not; null when the box has never had one.
  CustomColorHolder* CustomColorHolderRef() const;
  bool IsCustomColorBox() const;

  void NotifyUnlockTick(ItemColor color) { OnUnlockTick.Emit(*this, color); }
  void NotifyCountUnlockTick(int remaining) { OnCountUnlockTick.Emit(*this, remaining); }
  void NotifyUnlocked() { OnUnlocked.Emit(*this); }

  // Looks.

  BarrierModel* Barrier() const { return _barrier.Get(); }
  /// The barrier becomes a child of the box and stays registered from level to level.
  void RegisterBarrier(BarrierModel* barrier);
  /// Puts the barrier across the gate and shows it.
  void RefreshBarrier();
  /// Hides the barrier and returns every rope.
  void ClearItemStateVisuals();
  /// The active ones.
  std::vector<SpriteRenderer*> GetAllRenderers() const;
  /// Moves the box, its settled items and its ropes to a sorting layer.
  void SetAllRenderersLayer(std::string_view layer);

  // Completion, as the storage asks for it.

  /// Shakes the items two at a time, then fires the completion events.
  void PlayCompleteShakeSequence();
  /// `OnComplete` and the message for a full set that is cleared instead of completed.
  void FireClearableSetEvents();
  /// The message alone, for a full set of towels that came off without completing the box.
  void NotifyTowelSetCompleted(ItemColor coverColor);

  /// An accepted press, before `OnTapped`.
  Signal<ZizoVazaBoxController&> OnPreTapped;
  Signal<ZizoVazaItemController&> OnMysteryRevealed;
  Signal<ZizoVazaBoxController&, ItemColor> OnUnlockTick;
  Signal<ZizoVazaBoxController&> OnUnlocked;
  /// With the count that remains.
  Signal<ZizoVazaBoxController&, int> OnCountUnlockTick;

  /// Where an item parks, off its slot marker, for each side the gate can face; in the box's own units.
  Vec3 spawnOffsetRight{0};
  Vec3 spawnOffsetLeft{0};
  Vec3 spawnOffsetTop{0};
  Vec3 spawnOffsetBottom{0};

  /// One item's shake, the whole show (for three items or more), and the swing in degrees.
  float carShakeDuration = 0.2f;
  float boxShakeTotalDuration = 2;
  float carShakeAngle = 15;

 protected:
  void Build() override;

 private:
  const std::vector<Ref<BoxElement>>& Elements() const;
  void ResetGameplayState();
  void NotifyTapBlocked();
  void LiftRopesForJump();

  Routine CompletionShow();
  ItemList ItemsFarthestFirst() const;
  void ShakeCar(const ItemRef& item);
  void FireCompleteEvents();
  void SpawnCompleteFx();

  std::string _plateArt;
  Ref<ZizoVazaBoxModel> _model;
  Ref<ZizoVazaGateModel> _gateModel;
  Ref<BarrierModel> _barrier;
  BoxStorage _storage{*this};
  ConnectedGroupRopes _ropes{*this};
  std::unique_ptr<BoxReleaseOrchestrator> _releaseOrchestrator;
  RoutineHandle _completionShow;
  Ref<ZizoVazaCompleteBoxFx> _completeFx;
  Vec2 _sizeData{0};
  bool _isExtraHolder = false;
  bool _isExpandableHolder = false;

  /// Looked up again whenever the node has gained or lost a component.
  mutable std::vector<Ref<BoxElement>> _elements;
  mutable Ref<CustomColorHolder> _customColorHolder;
  mutable std::size_t _componentsSeen = 0;
};

}  // namespace zv
