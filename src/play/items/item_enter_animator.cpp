/*
 * Moves an item from the path to its slot in two phases of one routine: an eased glide of set
 * duration, then a settling at constant speed that lasts until both position and rotation have
 * arrived. `Begin` sets the state and tells the item of its box before the routine starts;
 * `Arrive` sets the final state and reports to the box only if `_targetBox` is still set, so a
 * `Reset` in between suppresses the report. A slot of the item's own is looked up again for each
 * placement, so that one that moves is followed.
 */
#include "play/items/item_enter_animator.h"

#include "board/config/zizo_vaza_config.h"
#include "core/config/config_service.h"
#include "play/containers/box_controller.h"
#include "play/items/item_motion.h"
#include "play/items/long_item_controller.h"
#include "play/manager/game_play_manager.h"
#include "play/manager/win_rush_state.h"
#include "play/path/path_controller.h"

namespace zv {
namespace {

constexpr float kParkDepth = -0.2f;
constexpr float kFallbackSpeed = 1.5f;
constexpr float kFallbackTurnSpeed = 360;
constexpr float kParkedWithin = 0.01f;

/// The first of the tuning values that is set.
float FirstSet(float preferred, float second, float fallback) {
  // Anything up to 0.01 counts as unset, so (0, 4, 1.5) gives 4 and (0, 0, 1.5) gives 1.5.
  constexpr float kUnset = 0.01f;
  if (preferred > kUnset) return preferred;
  return second > kUnset ? second : fallback;
}

float EnterSpeed(const ZizoVazaConfig* config) {
  const LevelContext& level = ZizoVazaGamePlayManager::levelContext;
  float speed = kFallbackSpeed;
  if (config) {
    speed = FirstSet(config->car.boxEnterSpeed, config->car.boxExitSpeed, kFallbackSpeed);
    if (level.zizoVazaPathController) speed = level.zizoVazaPathController->ToLevelSpeed(speed);
  }
  if (!ZizoVazaWinRushState::IsActive) return speed;
  const float share = std::min(1.0f, level.levelscale / LevelContext::LEVELSCALEDEFAULT);
  // A rush never slows a car: a share of 0.5 and a multiplier of 3 make it 1.5 times as fast, but
  // with a multiplier of 1.5 the product is 0.75 and the plain speed stands.
  return std::max(speed, share * speed * ZizoVazaWinRushState::SpeedMultiplier);
}

float EnterTurnSpeed(const ZizoVazaConfig* config) {
  return config ? FirstSet(config->car.boxEnterTurnSpeed, config->car.turnSpeed, kFallbackTurnSpeed)
                : kFallbackTurnSpeed;
}

AnimationCurve EnterEase(const ZizoVazaConfig* config) {
  return config && !config->car.mergeCurve.IsEmpty() ? config->car.mergeCurve : AnimationCurve::Linear();
}

}  // namespace

void ItemEnterAnimator::Begin(ZizoVazaBoxController& box, Vec3 slotLevelPos) {
  if (!_owner.IsOnPath()) return;
  _owner.SetState(ItemState::Entering);
  _targetBox = box;
  _owner.NotifyEnteredBox(box);
  if (auto* longItem = dynamic_cast<ZizoVazaLongItemController*>(&_owner)) longItem->SetSegmentsRigidRest(box);
  _owner.SetTrailActive(false);
  // An earlier run has to end first, or two routines would move the same node.
  _runCo.Stop();
  _runCo = _owner.StartRoutine(RunEnterCurve(box, slotLevelPos));
}

Routine ItemEnterAnimator::RunEnterCurve(Ref<ZizoVazaBoxController> box, Vec3 slotLevelPos) {
  const auto* config = ConfigService::Find<ZizoVazaConfig>();
  const float speed = EnterSpeed(config);
  const float turnSpeed = EnterTurnSpeed(config);
  const AnimationCurve ease = EnterEase(config);
  const float gateRotation = ZizoVazaItemController::GateAngle(box->GateDir());
  const bool tracksSlot = _owner.AssignedSlotIdx() >= 0 && _owner.AssignedSlotIdx() < box->MaxSlots();

  Node& node = _owner.GetNode();
  const auto target = [&] { return Vec2(tracksSlot ? _owner.GetParkTargetLevelPos(*box) : slotLevelPos); };
  const auto place = [&](Vec2 position) { node.SetLocalPosition(Vec3(position, kParkDepth)); };
  const auto turned = [&](float step) { return TurnTowards(node.LocalRotation(), gateRotation, turnSpeed * step); };

  const Vec3 start = node.LocalPosition();
  // Measured once, to the slot's first position: a slot that moves later changes the speed of the
  // glide, not its duration.
  const float duration = TravelTime(glm::distance(start, Vec3(Vec2(slotLevelPos), kParkDepth)), speed);
  for (float t = 0; t < duration;) {
    if (_owner.IsPaused()) co_await _owner.WaitWhilePaused();
    const float step = std::min(Time::Delta(), kMaxItemStep);
    t += step;
    place(Lerp(Vec2(start), target(), ease.Evaluate(Clamp01(t / duration))));
    node.SetLocalRotation(turned(step));
    co_await NextFrame();
  }
  place(target());

  // A short glide ends before the half turn does.
  while (true) {
    if (_owner.IsPaused()) co_await _owner.WaitWhilePaused();
    const Vec2 position = node.LocalPosition();
    const float distance = glm::distance(position, target());
    // `turned(0)` returns the gate's rotation itself once the item is within the small angle that
    // `TurnTowards` forgives, which is why an exact comparison works here.
    if (distance < kParkedWithin && turned(0) == gateRotation) break;

    const float step = std::min(Time::Delta(), kMaxItemStep);
    // The step is cut to the distance left, so that a long frame can't carry the item past the
    // slot and back.
    place(position + Normalized(target() - position) * std::min(distance, speed * step));
    node.SetLocalRotation(turned(step));
    co_await NextFrame();
  }
  place(target());
  node.SetLocalRotation(gateRotation);
  Arrive(*box);
}

void ItemEnterAnimator::Arrive(ZizoVazaBoxController& box) {
  _owner.SetState(ItemState::Done);
  _owner.PlayIdle();
  if (box.IsExpandableHolder()) _owner.PlayWaterIdle();
  if (!std::exchange(_targetBox, nullptr)) return;
  box.OnItemArrived(_owner);
  _owner.NotifyArrivedInBox(box, _owner.AssignedSlotIdx());
}

}  // namespace zv
