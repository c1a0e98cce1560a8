#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/scene/sorting_layers.h"
#include "engine/scene/node.h"
#include "play/containers/container_like.h"

namespace zv {

class BakedPath;
class BoxCollider;
class ItemElement;
class ItemEnterAnimator;
class ItemPathMovement;
class ItemReleaseAnimator;
class ItemShadow;
class ZizoVazaConfig;
class ZizoVazaItemModel;
class ZizoVazaPathController;
struct ReleaseArc;

/// An item is still `InBox` on its release curve, and `Done` only for an instant unless it has left the board.
ZV_ENUM(ItemState, InBox, OnPath, Entering, Done);
ZV_ENUM(ItemRemovalReason, UndoRevert, Booster);

/// What an item on the path may do this frame, in level units and seconds.
struct ItemMovementContext {
  float CruiseSpeed = 0;
  /// To keep to the obstacle ahead: the next car, or a gate's block point.
  float Spacing = 0;
  /// The largest float when there is no obstacle.
  float GapToAhead = 0;
  /// How far the obstacle will move this frame.
  float AheadAdvance = 0;
  bool ShouldHardStop = false;
  /// It stands in a gate's queue.
  bool WaitingForRelease = false;
};

/// One animal on the board: its colour, where it is bound, and its moves out of a container, along the path and into a
/// box. It lives in a pool across levels. It takes the visual below its node and the collider on it, which must be
/// there first, and plays by the same rules without them.
class ZizoVazaItemController : public Component {
 public:
  static constexpr float IdleAfterStopSec = 0.1f;
  /// Of the cruise speed; below it an item counts as standing.
  static constexpr float MovingSpeedRatio = 0.01f;
  static constexpr float JumpDuration = 0.4f;
  /// A hop between slots is drawn on the first layer while in the air, and back on the second when it lands.
  static constexpr std::string_view JumpSortingLayer = SortingLayers::kBlock;
  static constexpr std::string_view DefaultSortingLayer = SortingLayers::kDefault;

  /// One flight from a container to the path, in level space.
  struct ReleaseCurveParams {
    /// Released just before this one by the same container.
    ItemRef Ahead;
    /// Seconds that count as already flown.
    float LateBy = 0;
    Vec3 EntryLevel{0};
    float EntryRot = 0;
    float EntryDist = 0;
    /// From the gate to the path.
    float ExitSpeed = 0;
    /// The gap to keep to `Ahead` while both are flying.
    float SpacingNT = 0;
    float CarLength = 0;
    Ref<IContainerLike> Box;
    Ref<ZizoVazaPathController> PathCtrl;
    Action OnDone;
    std::function<bool()> IsCancelled;
  };

  ZizoVazaItemController();
  ~ZizoVazaItemController() override;

  /// Readies a pooled item for a level. Its shadow becomes its sibling, so give it its parent first.
  void Initialize(ItemColor color);

  /// What it is sorted by, which for a covered item is the cover's colour.
  ItemColor Color() const { return _color; }
  bool IsCovered() const { return _isCovered; }
  void SetSortColor(ItemColor color, bool covered);
  ItemState State() const { return _state; }
  void SetState(ItemState state);
  bool IsOnPath() const { return _state == ItemState::OnPath; }
  bool IsExpandableItem() const { return _isExpandableItem; }
  void SetExpandableItem(bool value) { _isExpandableItem = value; }
  /// It goes only to expandable holders.
  bool RoutesAsExpandable() const { return _isExpandableItem && !_isCovered; }
  /// A paused item stands still on the path and on its release and enter curves.
  bool IsPaused() const { return _isPaused; }
  void SetPaused(bool paused) { _isPaused = paused; }
  /// Ends with the pause, and sets the animal running again.
  Routine WaitWhilePaused();

  virtual bool IsLongItem() const { return false; }
  float LengthAlongForwardinLevel() const;
  /// What it adds to the usual spacing on each side.
  virtual float ExtraCenterSpacing() const { return 0; }

  // Where it is bound, or sits. A slot is -1 for none.

  IContainerLike* AssignedBox() const { return _assignedBox.Get(); }
  int AssignedSlotIdx() const { return _assignedSlotIdx; }
  int AssignedRearSlotIdx() const { return _assignedRearSlotIdx; }
  /// Gives up the slots of an earlier, different target.
  void AssignTarget(IContainerLike& box, int slotIdx, int rearSlotIdx = -1);
  /// Leaves alone a slot that another item has taken since.
  void ClearOwnedReservations();
  void UnassignFromBox();
  /// Leaves the reservations to the caller.
  void ClearAssignedTarget();
  virtual Vec3 GetParkTargetLevelPos(const IContainerLike& box) const;
  /// Does nothing while it is on the path or entering.
  void SetBoxFacing(GateDirection gate);
  static float GateAngle(GateDirection gate);

  // Leaving a container.

  /// The curve that it would fly from where it stands now.
  ReleaseArc ReleaseArcTo(const IContainerLike& container, Vec3 entryLevel, float entryRot) const;
  /// Flies to the path in a routine of `runner`, which the item's `StopAllRoutines` does not stop.
  RoutineHandle BeginRelease(Component* runner, ReleaseCurveParams params);
  void StopReleaseCurve();
  bool IsReleaseRunning() const { return _releaseCo.IsRunning(); }
  /// The length of curve still ahead of it; -1 when it is not on one.
  float ReleaseArcRemaining() const { return _releaseArcRemaining; }
  void SetReleaseArcRemaining(float length) { _releaseArcRemaining = length; }
  void ClearReleaseAheadIfRemoved(const ItemList& removed);

  // On the path.

  void PlaceOnPath(const BakedPath& path, float startDistance, IContainerLike* sourceBox, float sourceUnlockDist = -1);
  void SetInitialPathVelocity(float speed);
  /// Drives one frame by `FrameContext`.
  void UpdatePerFrame(float dt);
  virtual void ApplyPathPose(const BakedPath& path, float distance, float dt, bool forceSnap);
  bool CanEnterBox(const IContainerLike& box, float minRelaxedTimeSeconds = -1) const;
  ItemPathMovement& PathMovement() const { return *_pathMovement; }
  float DistanceTraveled() const;
  IContainerLike* SourceBox() const;
  float PathVelocity() const;
  /// In degrees a second, at the level's present pace; 0 without a configuration.
  static float GetPathTurnSpeed(const ZizoVazaConfig* config);

  ItemMovementContext FrameContext;

  // Into a slot. The first and the last ignore garages.

  void EnterBox(IContainerLike& box, Vec3 slotLevelPos);
  /// Shrinks away and pops up again there.
  void PlayReturnToBox(Vec3 slotLevelPos, bool playWaterIdleOnSettle = false);
  /// Hops to its assigned slot. The orders are added to its usual ones, in the air and after landing.
  virtual void PlayJumpToSlot(float delay = 0, std::optional<int> flightOrder = {}, std::optional<int> landOrder = {});

  // Elements: further components on the item's node.

  template <class T>
  T* GetElement() const {
    return GetNode().Get<T>();
  }
  template <class T>
  T& GetOrAddElement() {
    return GetNode().GetOrAdd<T>();
  }
  /// Applied or not, in the order in which they were added.
  const std::vector<Ref<ItemElement>>& Elements() const;

  /// It cannot leave its container.
  bool IsBlockerActive() const;
  bool IsMagnetSuckBlocked() const;
  /// It needs no box.
  bool IsClearable() const;
  /// While it is a box's peak, nothing enters that box.
  bool IsEntryBlocked() const;
  bool IsCoverPeelBlocked() const;
  bool IsMysteryHidden() const;
  bool MysteryLinkBack() const;
  /// The cover's own colour, and the one under an active cover; else `None`.
  ItemColor CoverColor() const;
  ItemColor CoveredRealColor() const;
  /// 0 for none.
  int ConnectedGroupId() const;

  /// Each does nothing without its element.
  void RevealMystery();
  void RevealCover(float visualDelay = 0);
  void ClearConnectedGroup();
  void TriggerKeyUnlockBroadcast();
  void PlayShatterFx();

  // Looks.

  ZizoVazaItemModel* Model() const { return _model.Get(); }
  void ApplySkinOf(ItemColor color);
  void ApplySkeleton(std::string_view rigKey, std::string_view skinName);
  /// Of the visual and every element. `order` is added to their usual orders, unless it replaces them.
  void SetSorting(std::optional<std::string_view> layerName = {}, std::optional<int> order = {},
                  bool isReplace = false);
  void SetShadowActive(bool active);
  void DespawnShadow();
  void SetTrailActive(bool active);
  void PlayIdle();
  void PlayRun();
  void PlayWaterIdle();
  void PlayWaterRun();
  void PlayWaterDisappear();

  // Events.

  void NotifyReleased() { OnReleased.Emit(); }
  void NotifyEnteredBox(IContainerLike& box) { OnEnteredBox.Emit(box); }
  void NotifyArrivedInBox(IContainerLike& box, int slotIdx) { OnArrivedInBox.Emit(box, slotIdx); }
  void NotifyMyBoxCompleted() { OnMyBoxCompleted.Emit(); }
  void NotifyTapBlocked() { OnTapBlocked.Emit(); }
  void NotifyRemoved(ItemRemovalReason reason) { OnRemoved.Emit(reason); }

  /// With the old state and the new.
  Signal<ItemState, ItemState> OnStateChanged;
  Signal<> OnReleased;
  /// As it turns off the path.
  Signal<IContainerLike&> OnEnteredBox;
  Signal<IContainerLike&, int> OnArrivedInBox;
  Signal<> OnMyBoxCompleted;
  /// Its box was touched while the peak item could not leave.
  Signal<> OnTapBlocked;
  Signal<ItemRemovalReason> OnRemoved;

 protected:
  void Build() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual std::string_view ShadowPoolKey() const;
  /// Its true size in level space.
  float LevelScale() const;
  /// The direction in which an item at that distance steers.
  static Vec3 PathHeading(const BakedPath& path, float distance);

 private:
  void ResetRuntimeState();
  void SpawnShadow(ItemColor color);
  void SteerAlongPath(Vec3 direction, float dt, bool forceSnap);
  void ShowDriving(float speed);
  void ShowStanding(float step);
  void OnBrakeComplete();
  Routine ReturnToBox(Vec3 slotLevelPos, bool playWaterIdleOnSettle);
  bool AnyElement(bool (ItemElement::*flag)() const) const;

  Ref<ZizoVazaItemModel> _model;
  Ref<ItemShadow> _shadowInstance;
  Ref<BoxCollider> _bodyCollider;

  ItemColor _color = ItemColor::Red;
  bool _isCovered = false;
  ItemState _state = ItemState::InBox;
  bool _isExpandableItem = false;
  Ref<IContainerLike> _assignedBox;
  int _assignedSlotIdx = -1;
  int _assignedRearSlotIdx = -1;
  float _releaseArcRemaining = -1;
  bool _isPaused = false;

  /// Its next stop plays the brake reaction.
  bool _brakeArmed = false;
  bool _braking = false;
  float _stoppedFor = 0;

  std::unique_ptr<ItemPathMovement> _pathMovement;
  std::unique_ptr<ItemReleaseAnimator> _releaseAnimator;
  std::unique_ptr<ItemEnterAnimator> _enterAnimator;
  RoutineHandle _releaseCo;
  RoutineHandle _returnCo;
  /// Outlives a return that is cut short, so that the next one knows the item's true size.
  std::optional<Vec3> _scaleBeforeReturn;

  /// Looked up again whenever the node has gained or lost a component.
  mutable std::vector<Ref<ItemElement>> _elements;
  mutable std::size_t _componentsSeen = 0;
};

}  // namespace zv
