// How released cars queue inside their box while they wait for their turn.

#include "board/builder/level_builder.h"
#include "board/config/zizo_vaza_config.h"
#include "board/layout/level_space.h"
#include "board/models/item_model.h"
#include "core/config/config_service.h"
#include "play/items/item_controller.h"
#include "play/items/item_motion.h"
#include "play/path/path_controller.h"
#include "play/release/box_release_orchestrator.h"

namespace zv {
namespace {

/// How far inside the gate the first car of a lane waits, in the container's space.
constexpr float kStagingLineInset = 0.5f;
constexpr float kStayTolerance = 0.01f;
// This and kMinScale are floors that keep the divisions below away from zero.
constexpr float kMinSpeed = 0.001f;
constexpr float kMinScale = 0.0001f;

/// A car in a lane, measured along the container's y.
struct LanePlace {
  // All three are in the container's units, and the two positions are those of the car's centre.
  float length;
  float currentY;
  float targetY;
};

}  // namespace

float BoxReleaseOrchestrator::ChainStaggerDelay() const {
  const float cruise = _pathCtrl ? _pathCtrl->ToLevelSpeed(ConfigService::Get<ZizoVazaConfig>().car.itemSpeed) : 0;
  // With a spacing of 1.2 and a cruise speed of 2, a car needs 0.6 seconds for the spacing, and a
  // third of that gives a delay of 0.2. Without a path or a usable speed both lanes start
  // together.
  return cruise > kMinSpeed ? _pathCtrl->EffectiveSpacing() / cruise * ChainStaggerCadenceRatio : 0;
}

void BoxReleaseOrchestrator::MoveChainToStaging(const ItemList& chain, float startDelay) {
  const CarData& car = ConfigService::Get<ZizoVazaConfig>().car;
  const Node& body = _container.Transform();
  const float speed = std::max(_pathCtrl->ToLevelSpeed(car.boxExitSpeed), kMinSpeed);
  // Turns level lengths into container lengths: with a level scale of 1 and a body scale of 2, a
  // length of 3 becomes 1.5.
  const float levelToLocal = LevelSpace::Scale() / std::max(body.WorldScale().y, kMinScale);
  const float gap = levelToLocal * std::max(car.boxSpacing, 0.0f) * ZizoVazaLevelBuilder::ItemScale();
  const Vec3 gate = _container.GatePoint().Position();
  const float stagingLine = body.ToLocal(gate).y - kStagingLineInset;

  std::optional<LanePlace> ahead;
  float delay = startDelay;
  for (const ItemRef& item : chain) {
    // A skipped car does not become `ahead`, so the one behind closes up to the last car that
    // counts.
    if (!item || item->State() != ItemState::InBox) continue;
    const Vec3 position = item->GetNode().Position();
    const Vec3 local = body.ToLocal(position);
    LanePlace place{.length = levelToLocal * item->LengthAlongForwardinLevel(), .currentY = local.y};
    // Centre to centre, hence half of each length: lengths of 2 and 3 with a gap of 0.5 give 3.
    const float pitch = ahead ? gap + (ahead->length + place.length) / 2 : 0;
    place.targetY = ahead ? ahead->targetY - pitch : stagingLine - levelToLocal * item->ExtraCenterSpacing();
    const Vec3 target = body.ToWorld({local.x, place.targetY, local.z});

    // No car is sent away from the gate. One whose place would be farther off than where it stands
    // keeps its position, and the cars behind line up from there.
    if (glm::distance(target, gate) > glm::distance(position, gate) + kStayTolerance) {
      place.targetY = place.currentY;
    } else {
      // A car that stands too close to the one ahead gives it a start.
      if (ahead) delay += std::max(0.0f, pitch - (ahead->currentY - place.currentY)) / levelToLocal / speed;
      // The earlier move has to end first, or two routines would pull the same car to different
      // places.
      StopStaging(item);
      if (IsExpandableBox()) item->PlayWaterRun();
      _stagingMoves.push_back(
          {item, Runner().StartRoutine(MoveItemToStaging(item, LevelSpace::ToLevel(target), speed, delay))});
    }
    ahead = place;
  }
}

Routine BoxReleaseOrchestrator::MoveItemToStaging(ItemRef item, Vec3 target, float speed, float delay) {
  if (delay > 0) co_await Delay(delay);
  // The car may have gone during the wait, so it is tested again after each one.
  if (!item) co_return;
  item->PlayRun();
  // A moving car no longer counts as braked: a pending reaction cannot turn it idle on the way,
  // and it may brake again on arrival.
  std::erase(_brakedInBox, item);

  const Vec3 start = item->GetNode().LocalPosition();
  const float duration = TravelTime(glm::distance(start, target), speed);
  // A duration of 0 skips the loop and goes straight to the arrival pose.
  for (float t = 0; t < duration;) {
    t += Time::Delta();
    item->GetNode().SetLocalPosition(Lerp(start, target, t / duration));
    co_await NextFrame();
    if (!item) co_return;
  }

  if (_heldByForeign) {
    BrakeInBox(item);
  } else {
    item->PlayIdle();
  }
  if (IsExpandableBox()) item->PlayWaterDisappear();
}

bool BoxReleaseOrchestrator::IsStaging(const ItemRef& item) const {
  const auto move = std::ranges::find(_stagingMoves, item, &StagingMove::item);
  // A finished move stays in the list until StopStaging removes it, so being listed is not enough.
  return move != _stagingMoves.end() && move->routine.IsRunning();
}

void BoxReleaseOrchestrator::StopStaging(const ItemRef& item) {
  const auto move = std::ranges::find(_stagingMoves, item, &StagingMove::item);
  if (move == _stagingMoves.end()) return;
  move->routine.Stop();
  _stagingMoves.erase(move);
}

void BoxReleaseOrchestrator::BrakeInBox(const ItemRef& item) {
  const auto hasBraked = [this, item] { return std::ranges::count(_brakedInBox, item) > 0; };
  if (!item->Model() || hasBraked()) return;
  _brakedInBox.push_back(item);
  // The list is looked up again when the reaction ends, because the car may have set off or been
  // released meanwhile, and idle would then cut into its run.
  item->Model()->PlayReaction(ConfigService::Get<ZizoVazaConfig>().car.brakeAnim, Bind(this, [hasBraked, item] {
                                if (hasBraked()) item->PlayIdle();
                              }));
}

}  // namespace zv
