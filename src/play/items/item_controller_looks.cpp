// What an item shows: its visual, its shadow, and the moves that are only for the eye.

#include <fmt/format.h>

#include "board/builder/pool_key.h"
#include "board/config/zizo_vaza_config.h"
#include "board/elements/item_element.h"
#include "board/models/item_model.h"
#include "core/config/config_service.h"
#include "core/pool/pool_service.h"
#include "core/scene/sorting_layers.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"
#include "play/items/item_shadow.h"

namespace zv {
namespace {

constexpr float kJumpHeight = 0.5f;
constexpr float kReturnShrinkSeconds = 0.12f;
constexpr float kReturnPopSeconds = 0.22f;

// Empty when there is no configuration, so callers must be ready to leave the skin as it is.
std::optional<ColorMapEntry> LookOf(ItemColor color) {
  const auto* config = ConfigService::Find<ZizoVazaConfig>();
  return config ? config->TryGet(color) : std::nullopt;
}

std::string Describe(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

Node* TakeShadowFromPool(std::string_view key) {
  // Spawning may throw, for instance for a key without a template. Catching it here costs the item
  // its shadow but lets the level go on.
  try {
    return PoolService::Spawn(key);
  } catch (const std::exception& error) {
    Log::Error(
        fmt::format("[ZizoVaza] Failed to spawn shadow '{0}': {1}. Hãy tạo template bóng (ItemShadow hoặc "
                    "LongItemShadow) và đăng ký trong asset store với key '{0}'.",
                    key, error.what()));
    return nullptr;
  }
}

}  // namespace

std::string_view ZizoVazaItemController::ShadowPoolKey() const { return ZizoVazaPoolKey::Shadow; }

void ZizoVazaItemController::SpawnShadow(ItemColor color) {
  // Gives back an earlier shadow first, so that calling this again does not leave two on the
  // board.
  DespawnShadow();
  // The shadow is initialised from the model, so an item without one gets none.
  Node* node = _model ? TakeShadowFromPool(ShadowPoolKey()) : nullptr;
  if (!node) return;
  // As a sibling, it does not inherit the item's own rotation and scale.
  node->SetParent(*GetNode().Parent());
  _shadowInstance = Ref(node->Get<ItemShadow>());
  if (!_shadowInstance) {
    Log::Error(fmt::format("[ZizoVaza] Template '{}' lacks the ItemShadow component.", ShadowPoolKey()));
    // The node was already taken from the pool, so it must go back even though it is of no use.
    return PoolService::Despawn(ShadowPoolKey(), *node);
  }
  _shadowInstance->Init(*_model);
  if (const auto look = LookOf(color)) _shadowInstance->ApplySkin(look->skin);
  _shadowInstance->ApplyShadowColor();
}

void ZizoVazaItemController::DespawnShadow() {
  // The member is emptied before anything else, so a second call finds nothing and the same node
  // is not returned twice.
  const Ref<ItemShadow> shadow = std::exchange(_shadowInstance, nullptr);
  if (!shadow) return;
  shadow->ReleaseForPool();
  PoolService::Despawn(ShadowPoolKey(), shadow->GetNode());
}

void ZizoVazaItemController::OnDisable() {
  // A jump or a shake must not carry on into the item's next level.
  StopTweens(GetNode());
  if (_model) {
    _model->SetShadowActive(false);
    _model->StopWaterFX();
    _model->ResetDefaultSortingLayer();
  }
  for (const Ref<ItemElement>& element : Elements()) element->ResetSorting();
  // When the whole board is being destroyed or hidden, the shadow goes with it.
  if (GetNode().Parent()->IsActiveInHierarchy()) DespawnShadow();
}

void ZizoVazaItemController::ApplySkinOf(ItemColor color) {
  const auto look = LookOf(color);
  // A colour without an entry leaves both the item and its shadow in the skin they have.
  if (!look) return;
  if (_model) _model->ApplySkin(look->skin);
  if (_shadowInstance) _shadowInstance->ApplySkin(look->skin);
}

void ZizoVazaItemController::ApplySkeleton(std::string_view rigKey, std::string_view skinName) {
  // The shadow takes the same rig and skin as the visual, so that the two outlines match.
  if (_model) _model->SetSkeleton(rigKey, skinName);
  if (_shadowInstance) _shadowInstance->SetSkeleton(rigKey, skinName);
}

void ZizoVazaItemController::SetSorting(std::optional<std::string_view> layerName, std::optional<int> order,
                                        bool isReplace) {
  if (_model) _model->SetSorting(layerName, order, isReplace);
  for (const Ref<ItemElement>& element : Elements()) element->SetSorting(layerName, order, isReplace);
}

void ZizoVazaItemController::SetShadowActive(bool active) {
  // This switches the model's own shadow flag; the pooled shadow object is not touched here.
  if (_model) _model->SetShadowActive(active);
}

void ZizoVazaItemController::SetTrailActive(bool active) {
  if (_model) _model->SetTrailActive(active);
}

void ZizoVazaItemController::PlayIdle() {
  if (_model) _model->PlayIdle();
}

void ZizoVazaItemController::PlayRun() {
  if (_model) _model->PlayRun();
}

void ZizoVazaItemController::PlayWaterIdle() {
  if (_model) _model->PlayWaterIdle();
}

void ZizoVazaItemController::PlayWaterRun() {
  if (_model) _model->PlayWaterRun();
}

void ZizoVazaItemController::PlayWaterDisappear() {
  if (_model) _model->PlayWaterDisappear();
}

void ZizoVazaItemController::PlayJumpToSlot(float delay, std::optional<int> flightOrder, std::optional<int> landOrder) {
  // Needs an assigned box of this very kind; with no target, or another container, the item stays
  // where it is.
  const auto* box = _assignedBox.As<ZizoVazaBoxController>();
  if (!box) return;
  Node& node = GetNode();
  // Must come before the flight sorting is set, since the kill callback of an earlier jump would
  // put the item back on the default layer.
  StopTweens(node);
  if (flightOrder) SetSorting(JumpSortingLayer, flightOrder);

  const auto hop = [&node, from = std::optional<Vec3>(), to = GetParkTargetLevelPos(*box)](float t) mutable {
    // The start is taken at the first step and not at the call, so a move made during the delay
    // does not cause a jerk. The target is fixed at the call.
    if (!from) from = node.LocalPosition();
    // The parabola is 0 at both ends and peaks halfway: t = 0.25 lifts by 0.375, t = 0.5 by the
    // full 0.5.
    node.SetLocalPosition(Lerp(*from, to, t) + Vec3(0, 4 * kJumpHeight * t * (1 - t), 0));
  };
  const Tween jump = tween::Value(node, 0.0f, 1.0f, JumpDuration, hop).Eased(Ease::InOutQuad).Delay(delay);
  // Tied to the kill and not to a finished flight, so a jump that is cut short also comes back to
  // the default layer.
  if (landOrder) jump.OnKill(Bind(this, [this, landOrder] { SetSorting(DefaultSortingLayer, landOrder); }));
}

void ZizoVazaItemController::PlayReturnToBox(Vec3 slotLevelPos, bool playWaterIdleOnSettle) {
  // Two returns at once would both write the scale, so the earlier one ends first.
  _returnCo.Stop();
  const Node& node = GetNode();
  Log::Info(fmt::format("[Undo.ReturnToBox] START {} | pos={} → slot={} | scale={} | State={}", node.Name(),
                        Describe(node.LocalPosition()), Describe(slotLevelPos), Describe(node.LocalScale()), _state));
  _returnCo = StartRoutine(ReturnToBox(slotLevelPos, playWaterIdleOnSettle));
}

Routine ZizoVazaItemController::ReturnToBox(Vec3 slotLevelPos, bool playWaterIdleOnSettle) {
  Node& node = GetNode();
  SetTrailActive(false);
  const Vec3 startScale = node.LocalScale();
  // If a return from scale 1 was cut short at 0.4, the next one starts shrinking from 0.4 but
  // still pops up to 1.
  const Vec3 trueScale = _scaleBeforeReturn.value_or(startScale);
  // Stored before the first wait, so LevelScale reports the true size from the first shrinking
  // frame on.
  _scaleBeforeReturn = trueScale;

  Log::Info(fmt::format("[Undo.ReturnToBox] PHASE1-SHRINK {} | origScale={}", node.Name(), Describe(trueScale)));
  for (float t = 0; t < kReturnShrinkSeconds;) {
    t += Time::Delta();
    node.SetLocalScale(Lerp(startScale, Vec3(0), t / kReturnShrinkSeconds));
    co_await NextFrame();
  }

  // Moved while the item is shrunk to nothing, so the leap to the slot is not seen.
  node.SetLocalPosition(Vec2(slotLevelPos));
  Log::Info(fmt::format("[Undo.ReturnToBox] PHASE2-POP {} | snapped to {}", node.Name(), Describe(slotLevelPos)));
  for (float t = 0; t < kReturnPopSeconds;) {
    t += Time::Delta();
    // This ease overshoots, so the item grows a little past its true size before it settles. The
    // clamp keeps a long last frame from running beyond the end of the curve.
    node.SetLocalScale(trueScale * Evaluate(Ease::OutBack, Clamp01(t / kReturnPopSeconds)));
    co_await NextFrame();
  }

  // Sets the exact size before the stored one is dropped, because LevelScale reads the node's own
  // scale again from then on.
  node.SetLocalScale(trueScale);
  _scaleBeforeReturn.reset();
  Log::Info(fmt::format("[Undo.ReturnToBox] DONE {} | finalPos={}", node.Name(), Describe(node.LocalPosition())));
  PlayIdle();
  // Started after the plain idle, so that it has the last word.
  if (playWaterIdleOnSettle) PlayWaterIdle();
}

}  // namespace zv
