/*
 * Keeps an item sorted under a cover colour until its towel comes off, through Reveal or through a
 * magnet flight. Apply stores the real colour and sets the cover's for sorting; both ways out call
 * Uncover, which gives the real one back, before they move the towel. For the magnet, a begin
 * message collects the towel into the message's shared result, and an end message finishes the
 * flight.
 */
#include "board/elements/covered/covered_unit.h"

#include <fmt/format.h>

#include "board/builder/pool_key.h"
#include "board/elements/covered/covered_unit_model.h"
#include "board/elements/element_parts.h"
#include "board/models/item_model.h"
#include "core/messenger/world_messenger.h"
#include "engine/base/log.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"
#include "play/messages/board_messages.h"
#include "ui/audio/audio_utils.h"

namespace zv {

namespace {

constexpr int kHiderBit = 1;
/// Towels that come off together sound once.
constexpr float kThrowSoundGap = 0.05f;

}  // namespace

void CoveredUnit::Apply(ItemColor coverColor) {
  if (coverColor == ItemColor::None) return Clear();
  if (!FindItem()) {
    return Log::Warning(fmt::format(
        "[CoveredUnit] Item null on {}. Object này đã được gắn ZizoVazaItemController chưa?", GetNode().Name()));
  }
  MarkApplied();
  _isActive = true;
  // Taken before the sort colour is replaced, so that Uncover has a colour to give back.
  _realColor = Item().Color();
  _coverColor = coverColor;
  Item().SetSortColor(coverColor, true);
  EnsureModel();
  ResetSorting();
  if (_model) _model->Show(coverColor);
  // Comes after EnsureModel, because the towels registered as the animal's followers are read from
  // the model.
  SetAnimalCovered(true);
}

void CoveredUnit::Reveal(float visualDelay) {
  if (!_isActive) return;
  Uncover();
  if (_model) _model->Hide(visualDelay);
}

Node* CoveredUnit::BeginMagnetFlight() {
  if (!_isActive) return nullptr;
  Uncover();
  // Runs after Uncover, so the item already has its real sort colour when the box checks itself.
  if (ZizoVazaBoxController* box = ItemBox()) box->InvokeCheckCompletion();
  return _model ? _model->PrepareMagnetFlight() : nullptr;
}

void CoveredUnit::EndMagnetFlight() {
  if (_model) _model->FinishMagnetFlight();
}

void CoveredUnit::SetModelVisible(bool visible) {
  if (!visible || _isActive) ItemElement::SetModelVisible(visible);
}

void CoveredUnit::OnBind() {
  WorldMessenger::Sub(this, &CoveredUnit::OnMagnetBegan).AddTo(_subs);
  WorldMessenger::Sub<EndCoverMagnetFlightMessage>(this, &CoveredUnit::EndMagnetFlight).AddTo(_subs);
}

void CoveredUnit::OnClear() {
  _isActive = false;
  _realColor = _coverColor = ItemColor::None;
  SetAnimalCovered(false);
  if (_model) _model->ResetForPool();
}

void CoveredUnit::EnsureModel() {
  if (_model) return;
  constexpr const char* kKey = ZizoVazaPoolKey::ElementModel::CoveredUnit;
  const std::string subject = fmt::format("'{}' on '{}'", kKey, GetNode().Name());
  _model = Ref(SpawnElementModel<CoveredUnitModel>(
      kKey, AnimalParent(),
      {fmt::format("[CoveredUnit] PoolService.Spawn THREW for {}: ", subject),
       fmt::format("[CoveredUnit] PoolService.Spawn returned NULL for {}. The asset load failed: "
                   "verify the key registration and the asset path.",
                   subject),
       LogLevel::Error, kRegisterTemplateAdvice}));
  BindModel(_model.Get());
  if (_model && RearBody()) _model->AddRearTowel(*RearBody());
}

void CoveredUnit::OnMagnetBegan(const BeginCoverMagnetFlightMessage& message) {
  if (!_isActive || _coverColor != message.Color || Item().State() == ItemState::Done) return;
  if (Item().AssignedBox() && Item().AssignedBox()->IsComplete()) return;
  // Only a towel that flies counts: the magnet's removal tallies what it was seen to take.
  Node* towel = BeginMagnetFlight();
  if (!towel) return;
  message.Result->FlightTransforms.emplace_back(towel);
  // A long item counts as two slots: one long and one ordinary item taken together add 3.
  message.Result->SlotCount += Item().IsLongItem() ? 2 : 1;
}

void CoveredUnit::Uncover() {
  // Cleared first, so that a later Reveal or magnet message returns early and the towel comes off
  // once.
  _isActive = false;
  Item().SetSortColor(_realColor, false);
  SetAnimalCovered(false);
  AudioUtils::PlaySoundOnlyOne(SoundEffectName::towel_throw, kThrowSoundGap).Forget();
}

void CoveredUnit::SetAnimalCovered(bool covered) {
  ZizoVazaItemModel* animal = Item().Model();
  if (!animal) return;
  animal->SetSkeletonsHidden(kHiderBit, covered);
  if (!_model) return;
  for (const Ref<Rig>& towel : _model->Towels()) {
    covered ? animal->RegisterFollower(towel.Get()) : animal->UnregisterFollower(towel.Get());
  }
}

}  // namespace zv
