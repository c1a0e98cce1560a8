#include "play/effects/magnet_effect_controller.h"

#include "core/scene/sorting_layers.h"
#include "engine/assets/sprite.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "play/items/item_controller.h"

namespace zv {
namespace {

constexpr float kBodyScale = 0.29f;
/// In the drawing, which has its poles down.
constexpr Vec2 kPole{1.1f, -1.7f};
// The drawing's own spread and offset: it shows above the bottom of the board, and its poles are close together.
constexpr float kPoleSpread = 0.22f;
constexpr Vec3 kAboveTheTarget{0, 0.45f, 0};
constexpr int kPulledOrder = -1;

void LiftOffTheBoard(ZizoVazaItemController& item) {
  item.DespawnShadow();
  item.SetShadowActive(false);
  item.SetSorting(SortingLayers::kUi, kPulledOrder, true);
}

}  // namespace

MagnetEffectController& MagnetEffectController::Instantiate(Node& parent, int sortingOrder) {
  return parent.AddChild("magnet").Add<MagnetEffectController>(sortingOrder);
}

void MagnetEffectController::Build() {
  GetNode().SetLocalScale(0);
  _body = GetNode().AddChild("body").SetLocalScale(kBodyScale).SetLocalRotation(180);
  _body->Add<SpriteRenderer>(Art("Elements/magnet")).SetSorting(SortingLayers::kUi, _sortingOrder);
  LeftPoint = _body->AddChild("left_point").SetLocalPosition(kPole);
  RightPoint = _body->AddChild("right_point").SetLocalPosition(kPole * Vec2(-1, 1));
  RandomOffsetRadius = kPoleSpread;
  SpawnOffset = kAboveTheTarget;
}

void MagnetEffectController::PlayMagnetEffect(const ItemList& items, Vec3 targetBasePos, Action onComplete) {
  std::vector<Ref<Node>> targets;
  for (const ItemRef& item : items) targets.emplace_back(item ? &item->GetNode() : nullptr);
  const auto liftAll = [items] {
    for (const ItemRef& item : items) {
      if (item) LiftOffTheBoard(*item);
    }
  };
  Play(std::move(targets), targetBasePos, liftAll, std::move(onComplete));
}

void MagnetEffectController::PlayFlightFor(std::vector<Ref<Node>> targets, Vec3 targetBasePos, Action onAllComplete) {
  Play(std::move(targets), targetBasePos, {}, std::move(onAllComplete));
}

void MagnetEffectController::Play(std::vector<Ref<Node>> targets, Vec3 targetBasePos, Action beforePull,
                                  Action onComplete) {
  if (targets.empty()) return onComplete();
  GetNode().SetPosition(targetBasePos + SpawnOffset);
  StartRoutine(Run(std::move(targets), std::move(beforePull), std::move(onComplete)));
}

Routine MagnetEffectController::Run(std::vector<Ref<Node>> targets, Action beforePull, Action onComplete) {
  co_await tween::Scale(GetNode(), 1, MagnetAppearScaleDuration).Eased(Ease::OutBack);
  if (beforePull) beforePull();
  // Canvases are drawn by the world's camera, so a point on the screen is the same point on a canvas.
  Canvas* canvas = GetNode().GetInParents<Canvas>();
  _arrived = 0;
  for (const Ref<Node>& target : targets) {
    if (target) {
      SuckToMagnet(*target, canvas ? &canvas->GetNode() : nullptr);
    } else {
      ++_arrived;
    }
  }
  co_await WaitUntil([this, count = targets.size()] { return _arrived >= count; });
  co_await EndEffect();
  onComplete();
}

Tween MagnetEffectController::EndEffect() {
  return Sequence(*this)
      .AppendInterval(WaitBeforeShrinkDuration)
      .Append(tween::Scale(GetNode(), 0, MagnetShrinkDuration).Eased(Ease::InBack));
}

void MagnetEffectController::SuckToMagnet(Node& target, Node* canvas) {
  if (canvas) target.SetParent(*canvas, true);
  const Vec2 from = target.Position();
  const Vec2 pullPoint = (from.x < GetNode().Position().x ? LeftPoint : RightPoint)->Position();
  const Vec2 destination = pullPoint + Rotated({RandomOffsetRadius, 0}, Random::Cosmetic().Range(0.0f, 180.0f));
  Sequence(*this)
      .Append(tween::Move(target, destination, SuckDuration).Eased(Ease::OutQuad))
      .Join(tween::RotateShortest(target, AngleOf(pullPoint - from), SuckDuration).Eased(Ease::InOutQuad))
      // Also a pull cut short counts as arrived, or the booster would wait for it for ever.
      .OnKill([self = Ref<MagnetEffectController>(this), pulled = Ref<Node>(&target)] {
        if (!self) return;
        // Held by the magnet from here on, it shrinks away with it.
        if (pulled) pulled->SetParent(self->GetNode(), true);
        ++self->_arrived;
      });
}

}  // namespace zv
