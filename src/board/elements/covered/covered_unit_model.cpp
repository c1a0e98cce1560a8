/*
 * Draws the towel on an item and takes it away, as one rig or, for a long item, as three. Hide
 * plays the leaving animation, at once or after a delay, and its end deactivates the node. A
 * magnet flight instead records the node's place, hands the node out and restores it in
 * FinishMagnetFlight.
 */
#include "board/elements/covered/covered_unit_model.h"

#include "board/config/zizo_vaza_config.h"
#include "board/elements/element_order.h"
#include "board/elements/element_parts.h"
#include "core/config/config_service.h"
#include "core/scene/sorting_layers.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"

namespace zv {

namespace {

/// Lifts a leaving towel over its neighbours.
constexpr int AppearSortingBoost = 30;
constexpr int MagnetFlightSortingOrder = -1;

}  // namespace

std::string_view CoveredUnitModel::TowelSkinName(ZizoVazaItemSkin skin) {
  return skin == ZizoVazaItemSkin::DairyCow ? "dairy" : ZizoVazaItemSkinNames::NameOf(skin);
}

void CoveredUnitModel::Build() { _towels.emplace_back(AddRigPart(GetNode(), "towel", "towel", ElementOrder::kTowel)); }

void CoveredUnitModel::AddRearTowel(Node& rearBody) {
  _rearBody = rearBody;
  // The list's order matters: OnLateUpdate takes index 1 for the middle towel and the last entry
  // for the rear one.
  _towels.emplace_back(AddRigPart(GetNode(), "middle_towel", "towel", ElementOrder::kTowel + 1));
  _towels.emplace_back(AddRigPart(GetNode(), "rear_towel", "towel", ElementOrder::kTowel));
  ReloadSortingRenderers();
}

void CoveredUnitModel::OnLateUpdate() {
  // During a flight the rear towels stop following the body, so they keep their offsets and travel
  // with the node.
  if (!_rearBody || _isFlying) return;
  _towels.back()->GetNode().SetPosition(_rearBody->Position()).SetRotation(_rearBody->Rotation());
  const Node& rear = _towels.back()->GetNode();
  // Half the rear towel's offset and turn from the node: with the rear one at local x 2, the
  // middle one sits at x 1.
  _towels[1]
      ->GetNode()
      .SetLocalPosition(rear.LocalPosition() / 2.0f)
      .SetLocalRotation(DeltaAngle(0, rear.LocalRotation()) / 2);
}

void CoveredUnitModel::Show(ItemColor coverColor) {
  GetNode().SetActive(true);
  ApplySkin(coverColor);
  for (const Ref<Rig>& towel : _towels) towel->Play(AnimIdle, true);
}

void CoveredUnitModel::ApplySkin(ItemColor color) {
  const auto* config = ConfigService::Find<ZizoVazaConfig>();
  if (!config) return Log::Error("[CoveredUnitModel] ZizoVazaConfig not loaded");
  for (const Ref<Rig>& towel : _towels) towel->SetSkin(TowelSkinName(config->GetSkin(color)));
}

void CoveredUnitModel::Hide(float delay) {
  if (!GetNode().IsActiveSelf()) return;
  // A second Hide restarts the wait, so two delayed calls are never pending together.
  _hideDelay.Stop();
  if (delay <= 0) return PlayLeaving();
  _hideDelay = tween::DelayedCall(*this, delay, [this] { PlayLeaving(); });
}

void CoveredUnitModel::PlayLeaving() {
  if (!GetNode().IsActiveSelf()) return;
  SetSorting({}, AppearSortingBoost);
  for (const Ref<Rig>& towel : _towels) {
    // If Play reports failure, the node is hidden now instead of waiting for the animation's end.
    if (!towel->Play(AnimAppear, false, [this] { Deactivate(); })) Deactivate();
  }
}

Node* CoveredUnitModel::PrepareMagnetFlight() {
  // Otherwise a Hide still waiting could play the leaving animation in mid-flight.
  _hideDelay.Stop();
  if (!GetNode().IsActiveSelf()) return nullptr;
  Node& towel = GetNode();
  _flightOrigParent = Ref(towel.Parent());
  _flightOrigLocalPos = towel.LocalPosition();
  _flightOrigLocalRot = towel.LocalRotation();
  _flightOrigLocalScale = towel.LocalScale();
  _isFlying = true;
  SetSorting(SortingLayers::kUi, MagnetFlightSortingOrder, true);
  return &GetNode();
}

void CoveredUnitModel::FinishMagnetFlight() {
  if (!_isFlying) return;
  _isFlying = false;
  if (_flightOrigParent) {
    GetNode()
        .SetParent(*_flightOrigParent)
        .SetLocalPosition(_flightOrigLocalPos)
        .SetLocalRotation(_flightOrigLocalRot)
        .SetLocalScale(_flightOrigLocalScale);
  }
  ResetDefaultSortingLayer();
  Deactivate();
}

void CoveredUnitModel::ResetForPool() {
  _hideDelay.Stop();
  // Stopped before the node is put back, as a running flight tween would move it away again.
  if (_isFlying) StopTweens(GetNode());
  FinishMagnetFlight();
  Deactivate();
}

void CoveredUnitModel::Deactivate() {
  for (const Ref<Rig>& towel : _towels) towel->Stop();
  GetNode().SetActive(false);
}

}  // namespace zv
