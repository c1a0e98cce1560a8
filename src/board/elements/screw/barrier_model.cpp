/*
 * Shows the bar at a box's gate and squashes it when the item behind it is tapped. Build makes the
 * sprite and records its rest scale, from which Bounce derives its targets. SetModel picks the
 * sprite, sorting order and turn for a gate side, and has to run again when that side changes.
 */
#include "board/elements/screw/barrier_model.h"

#include "board/elements/element_parts.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace zv {

namespace {

constexpr int kSideGateOrder = 45;
constexpr int kTopGateOrder = 40;
constexpr int kDefaultOrder = 30;

// Side gates draw over top gates, and those over bottom ones. A value other than Top or Bottom
// counts as a side.
int OrderFor(GateDirection gate) {
  if (gate == GateDirection::Bottom) return kDefaultOrder;
  return gate == GateDirection::Top ? kTopGateOrder : kSideGateOrder;
}

}  // namespace

void BarrierModel::Build() {
  // The box turns with its gate, so one drawing of the bar serves every side.
  barrier_hor = barrier_ver = Art("Board/barrier");
  _model = AddSpritePart(GetNode(), "bar", "Board/barrier", kDefaultOrder);
  _defaultLocalScale = _model->GetNode().LocalScale();
}

Vec2 BarrierModel::ManualOffset(GateDirection gateDirection) const {
  return ByGate(gateDirection, _manualOffset_right, _manualOffset_left, _manualOffset_top, _manualOffset_down,
                _manualOffset_left);
}

void BarrierModel::SetModel(GateDirection gateDirection) {
  if (gateDirection == GateDirection::Right || gateDirection == GateDirection::Left) _model->SetSprite(barrier_hor);
  if (gateDirection == GateDirection::Top || gateDirection == GateDirection::Bottom) _model->SetSprite(barrier_ver);
  // This overwrites an order set earlier, so a caller that wants another one calls SetRenderLayer
  // after SetModel.
  SetRenderLayer(OrderFor(gateDirection), SortingLayer::kDefault);
  const bool turned = gateDirection == GateDirection::Left || gateDirection == GateDirection::Bottom;
  _model->GetNode().SetLocalRotation(turned ? 180 : 0);
}

void BarrierModel::SetRenderLayer(int index, std::string_view layerName) { _model->SetSorting(layerName, index); }

void BarrierModel::Bounce() {
  // A second hit finishes the first before it starts, so two bounces never work on the scale at
  // once.
  _bounce.Complete();
  Node& bar = _model->GetNode();
  // With a length of 0.3 seconds the bar waits 0.06 while the item runs up, squashes for 0.09 and
  // springs back for 0.15. Both scales are absolute, so repeated hits don't add up.
  _bounce =
      Sequence(*this)
          .AppendInterval(kRunUpShare * _hitDuration)
          .Append(tween::Scale(bar, _defaultLocalScale * kSquash, kSquashShare * _hitDuration).Eased(Ease::OutQuad))
          .Append(tween::Scale(bar, _defaultLocalScale, kSpringShare * _hitDuration).Eased(Ease::OutBack));
}

void BarrierModel::Show() { GetNode().SetActive(true); }

void BarrierModel::ResetForPool() { GetNode().SetActive(false); }

}  // namespace zv
