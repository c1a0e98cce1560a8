/*
 * Runs one pooled item: which slots it is bound for, its state, and its frame by frame drive along
 * the path. Distance and speed on the path come from the path movement object, and the release and
 * enter curves are played by two animators, all owned here. On the path, UpdatePerFrame turns the
 * gap in FrameContext into a speed, chooses the animation from it and then steps the movement, so
 * the context has to be current before the call. Initialize must come before each reuse, because
 * it clears what the last level left behind.
 */
#include "play/items/item_controller.h"

#include <utility>

#include "board/config/zizo_vaza_config.h"
#include "board/elements/item_element.h"
#include "board/layout/box_layout.h"
#include "board/layout/level_space.h"
#include "board/models/item_model.h"
#include "core/config/config_service.h"
#include "engine/input/box_collider.h"
#include "play/containers/box_controller.h"
#include "play/items/bezier_util.h"
#include "play/items/item_enter_animator.h"
#include "play/items/item_motion.h"
#include "play/items/item_release_animator.h"
#include "play/manager/game_play_manager.h"
#include "play/path/baked_path.h"
#include "play/path/item_path_movement.h"
#include "play/path/path_controller.h"
#include "ui/audio/audio_utils.h"
#include "ui/haptics/vibration_helper.h"

namespace zv {
namespace {

/// Of the cruise speed; only a stop from this fast is worth a reaction.
constexpr float kBrakeArmingRatio = 0.9f;
constexpr float kEnterSoundGap = 0.05f;
constexpr float kMinScale = 0.0001f;
constexpr float kMinSqrHeading = 0.0001f;

}  // namespace

ZizoVazaItemController::ZizoVazaItemController()
    : _pathMovement(std::make_unique<ItemPathMovement>(*this)),
      _releaseAnimator(std::make_unique<ItemReleaseAnimator>(*this)),
      _enterAnimator(std::make_unique<ItemEnterAnimator>(*this)) {}

// Defined here because the header only forward declares the types that the unique pointers delete.
ZizoVazaItemController::~ZizoVazaItemController() = default;

void ZizoVazaItemController::Build() {
  _model = Ref(GetNode().GetInChildren<ZizoVazaItemModel>(true));
  _bodyCollider = Ref(GetNode().Get<BoxCollider>());
}

// The release routine belongs to its runner, which may outlive this item, so it has to be stopped
// by hand.
void ZizoVazaItemController::OnDestroy() { StopReleaseCurve(); }

void ZizoVazaItemController::Initialize(ItemColor color) {
  ResetRuntimeState();
  _color = color;
  if (_model) _model->Init(color);
  SpawnShadow(color);
}

void ZizoVazaItemController::ResetRuntimeState() {
  StopAllRoutines();
  StopReleaseCurve();
  // Written directly and not through SetState, so listeners hear nothing of a reset.
  _state = ItemState::InBox;
  _pathMovement->Reset();
  _enterAnimator->Reset();
  UnassignFromBox();
  _isPaused = _brakeArmed = _braking = false;
  _stoppedFor = 0;
  _isExpandableItem = _isCovered = false;
  // While this is set, LevelScale uses it in place of the node's scale, so a return that was cut
  // short must not carry it into the next level.
  _scaleBeforeReturn.reset();
  GetNode().SetLocalRotation(0);
  if (_model) _model->ResetForPool();
  // The element components stay on the node and are only emptied.
  for (const Ref<ItemElement>& element : Elements()) element->Clear();
}

void ZizoVazaItemController::SetSortColor(ItemColor color, bool covered) {
  _color = color;
  _isCovered = covered;
}

void ZizoVazaItemController::SetState(ItemState state) {
  // The new state is stored before the signal goes out, so a listener that reads State() sees the
  // new one. Setting the same state again emits nothing.
  if (const ItemState old = std::exchange(_state, state); old != state) OnStateChanged.Emit(old, state);
}

Routine ZizoVazaItemController::WaitWhilePaused() {
  while (_isPaused) co_await NextFrame();
  PlayRun();
}

float ZizoVazaItemController::LevelScale() const {
  // The shrinking of a return is only for show.
  const Node& node = GetNode();
  const float own = _scaleBeforeReturn.value_or(node.LocalScale()).y;
  // An item scaled 0.5 under a parent of world scale 2, in a level of scale 4, comes to 0.5 * 2 /
  // 4 = 0.25. The lower bound keeps a level of scale 0 from dividing by zero. The node must have a
  // parent.
  return own * node.Parent()->WorldScale().y / std::max(LevelSpace::Scale(), kMinScale);
}

float ZizoVazaItemController::LengthAlongForwardinLevel() const {
  // An item without a collider counts as one unit long before scaling.
  return LevelScale() * (_bodyCollider ? _bodyCollider->size.y : 1);
}

void ZizoVazaItemController::AssignTarget(IContainerLike& box, int slotIdx, int rearSlotIdx) {
  // A change in the box or in either slot gives up both old reservations. Going from slot 3 alone
  // to slots 3 and 4 therefore frees 3 as well. The new slots are not reserved here, so reserve
  // them after this call.
  if (AssignedBox() != &box || _assignedSlotIdx != slotIdx || _assignedRearSlotIdx != rearSlotIdx) {
    ClearOwnedReservations();
  }
  _assignedBox = box;
  _assignedSlotIdx = slotIdx;
  _assignedRearSlotIdx = rearSlotIdx;
}

void ZizoVazaItemController::ClearOwnedReservations() {
  IContainerLike* box = AssignedBox();
  if (!box) return;
  for (const int slot : {_assignedSlotIdx, _assignedRearSlotIdx}) {
    if (slot >= 0 && box->GetReservation(slot) == this) box->ClearReservation(slot);
  }
}

void ZizoVazaItemController::UnassignFromBox() {
  // The reservations go first, since finding them takes the box and the slot numbers that the next
  // call wipes.
  ClearOwnedReservations();
  ClearAssignedTarget();
}

void ZizoVazaItemController::ClearAssignedTarget() {
  _assignedBox = nullptr;
  _assignedSlotIdx = _assignedRearSlotIdx = -1;
}

Vec3 ZizoVazaItemController::GetParkTargetLevelPos(const IContainerLike& box) const {
  // The slot is the assigned one, so a target must be set before this is asked.
  return box.GetSlotLevelPos(_assignedSlotIdx) + box.GetSpawnOffset();
}

void ZizoVazaItemController::SetBoxFacing(GateDirection gate) {
  if (_state != ItemState::OnPath && _state != ItemState::Entering) GetNode().SetLocalRotation(GateAngle(gate));
}

float ZizoVazaItemController::GateAngle(GateDirection gate) { return BoxLayout::GateAngle(gate); }

ReleaseArc ZizoVazaItemController::ReleaseArcTo(const IContainerLike& container, Vec3 entryLevel,
                                                float entryRot) const {
  const Vec3 gate = container.GetReleaseGateLevel(*this);
  // The arc is built in level space, so the container's up direction, which is the way out, is
  // converted first.
  const Vec3 out = LevelSpace::DirToLevel(Vec3(container.Transform().Up(), 0));
  return BezierUtil::BuildReleaseArc(GetNode().LocalPosition(), gate, entryLevel, out, LevelSpace::RotToDir(entryRot));
}

RoutineHandle ZizoVazaItemController::BeginRelease(Component* runner, ReleaseCurveParams params) {
  _releaseCo.Stop();
  // Without a runner nothing starts, an empty handle is returned and `OnDone` is not called from
  // here.
  _releaseCo = runner ? runner->StartRoutine(_releaseAnimator->Run(std::move(params))) : RoutineHandle();
  return _releaseCo;
}

void ZizoVazaItemController::StopReleaseCurve() {
  _releaseCo.Stop();
  _releaseArcRemaining = -1;
}

void ZizoVazaItemController::ClearReleaseAheadIfRemoved(const ItemList& removed) {
  _releaseAnimator->ClearAheadIfRemoved(removed);
}

void ZizoVazaItemController::PlaceOnPath(const BakedPath& path, float startDistance, IContainerLike* sourceBox,
                                         float sourceUnlockDist) {
  _pathMovement->PlaceOnPath(path, startDistance, sourceBox, sourceUnlockDist);
}

void ZizoVazaItemController::SetInitialPathVelocity(float speed) {
  _pathMovement->SetInitialVelocity(speed);
  // An item that joins the path already moving can then brake visibly at its first stop, even if
  // it has not yet been seen near cruise speed.
  if (speed > 0) _brakeArmed = true;
}

bool ZizoVazaItemController::CanEnterBox(const IContainerLike& box, float minRelaxedTimeSeconds) const {
  return _pathMovement->CanEnterBox(box, minRelaxedTimeSeconds);
}

float ZizoVazaItemController::DistanceTraveled() const { return _pathMovement->DistanceTraveled(); }

IContainerLike* ZizoVazaItemController::SourceBox() const { return _pathMovement->SourceBox(); }

float ZizoVazaItemController::PathVelocity() const { return _pathMovement->Velocity(); }

void ZizoVazaItemController::UpdatePerFrame(float dt) {
  const ItemMovementContext& frame = FrameContext;
  if (_isPaused || dt <= 0 || !IsOnPath() || frame.CruiseSpeed <= 0) return;
  const float step = std::min(dt, kMaxItemStep);
  // The obstacle's own move this frame counts as free room. With a gap of 0.97, an advance of 0.05
  // and a spacing of 1, the room is 0.02, and over a step of 0.02 s that allows a speed of 1.
  // Negative room clamps to 0, so an item that is too close waits and does not back up. The huge
  // gap of a free road clamps to cruise speed.
  const float room = frame.AheadAdvance + frame.GapToAhead - frame.Spacing;
  const float speed = frame.ShouldHardStop ? 0 : Clamp(room / step, 0.0f, frame.CruiseSpeed);

  // At a cruise speed of 5, anything up to 0.05 looks like standing, though the item still moves
  // by it below.
  if (speed > frame.CruiseSpeed * MovingSpeedRatio) {
    ShowDriving(speed);
  } else {
    ShowStanding(step);
  }
  _pathMovement->Step(speed, dt);
}

void ZizoVazaItemController::ShowDriving(float speed) {
  _stoppedFor = 0;
  if (_model && !_model->IsRunAnim()) _model->PlayRun();
  // At a cruise speed of 5 this arms from 4.5 on. Slower driving leaves the flag as it was.
  if (speed >= FrameContext.CruiseSpeed * kBrakeArmingRatio) _brakeArmed = true;
}

void ZizoVazaItemController::ShowStanding(float step) {
  if (!_model) return;
  // Taking the flag down here gives one reaction per stop; the item must get near cruise speed
  // again to earn another.
  if (std::exchange(_brakeArmed, false)) {
    _braking = true;
    const auto* config = ConfigService::Find<ZizoVazaConfig>();
    _model->PlayReaction(config ? config->car.brakeAnim : nullptr,
                         Bind(this, &ZizoVazaItemController::OnBrakeComplete));
  }
  // The idle timer starts once the brake reaction is over and runs only while the run animation
  // still shows, so a very short halt does not flicker into idle.
  if (_braking || !_model->IsRunAnim()) return;
  _stoppedFor += step;
  if (_stoppedFor >= IdleAfterStopSec) _model->PlayIdle();
}

void ZizoVazaItemController::OnBrakeComplete() {
  _braking = false;
  // The item may have left the path during the reaction, and its animation is then no longer this
  // callback's to choose.
  if (!IsOnPath()) return;
  // A paused item is not stepped and may still report its old speed, so the pause is checked too.
  if (!_isPaused && PathVelocity() > FrameContext.CruiseSpeed * MovingSpeedRatio) {
    PlayRun();
  } else {
    PlayIdle();
  }
}

void ZizoVazaItemController::ApplyPathPose(const BakedPath& path, float distance, float dt, bool forceSnap) {
  GetNode().SetLocalPosition(Vec3(Vec2(path.GetPositionAtDistance(distance)), kItemPathDepth));
  SteerAlongPath(PathHeading(path, distance), dt, forceSnap);
}

Vec3 ZizoVazaItemController::PathHeading(const BakedPath& path, float distance) {
  const auto* config = ConfigService::Find<ZizoVazaConfig>();
  const float lookAhead = config ? config->car.pathTurnLookAhead : 0;
  // The heading is read a little ahead of the item, so it begins to turn before the bend. The path
  // is treated as a loop: on a length of 10, distance 9.8 with a look-ahead of 0.5 reads the
  // heading at 0.3.
  return path.GetDirectionAtDistance(WrapPathDistance(distance + lookAhead, path.TotalLength()));
}

void ZizoVazaItemController::SteerAlongPath(Vec3 direction, float dt, bool forceSnap) {
  // Without a usable direction the item keeps the rotation it has.
  if (SqrLength(direction) <= kMinSqrHeading) return;
  Node& node = GetNode();
  const float target = LevelSpace::DirToRot(direction);
  const float turnSpeed = GetPathTurnSpeed(ConfigService::Find<ZizoVazaConfig>());
  // A turn speed of 0, as when there is no configuration, would freeze the rotation, so it means
  // turning at once.
  const bool snap = forceSnap || turnSpeed <= 0;
  // At 360 degrees a second and a frame of 0.02 s, the item turns by at most 7.2 degrees.
  node.SetLocalRotation(snap ? target : TurnTowards(node.LocalRotation(), target, turnSpeed * dt));
}

float ZizoVazaItemController::GetPathTurnSpeed(const ZizoVazaConfig* config) {
  const float turnSpeed = config ? config->car.pathTurnSpeed : 0;
  const auto& path = ZizoVazaGamePlayManager::levelContext->zizoVazaPathController;
  return path ? path->ToLevelTurnSpeed(turnSpeed) : turnSpeed;
}

void ZizoVazaItemController::EnterBox(IContainerLike& box, Vec3 slotLevelPos) {
  auto* stall = dynamic_cast<ZizoVazaBoxController*>(&box);
  // Any other kind of container ends here, before the vibration and the sound.
  if (!stall) return;
  VibrationHelper::Vibrate(VibrationType::ANIMAL);
  AudioUtils::PlaySoundOnlyOne(SoundEffectName::ingame_hit_animal_stall, kEnterSoundGap).Forget();
  _enterAnimator->Begin(*stall, slotLevelPos);
}

}  // namespace zv
