/*
 * Keeps an item frozen until its durability is used up. Box completions and removals lower it
 * through TryTick, and the last tick calls Thaw, which hides the ice and lets the animal move
 * again. A blocked tap only shakes the item and its partner.
 */
#include "board/elements/frozen/frozen_unit.h"

#include "board/builder/pool_key.h"
#include "board/elements/element_parts.h"
#include "board/elements/frozen/frozen_unit_model.h"
#include "board/models/item_model.h"
#include "core/messenger/world_messenger.h"
#include "engine/tween/tweens.h"
#include "play/containers/box_controller.h"
#include "play/items/item_controller.h"
#include "play/messages/board_messages.h"

namespace zv {

namespace {

constexpr float kTapShakeStrength = 0.085f;
constexpr float kTapShakeSeconds = 0.3f;
constexpr float kTapShakeFrequency = 12;

}  // namespace

void FrozenUnit::Apply(int durability, bool showText, Vec3 textWorldPos) {
  MarkApplied();
  _isActive = true;
  _durability = durability;
  EnsureModel();
  ResetSorting();
  if (_model) _model->Show(durability, showText, textWorldPos);
  // The animal is paused even if no ice could be spawned; Thaw then resumes it directly.
  if (Item().Model()) Item().Model()->PauseAnimation();
  if (!_model) return;
  if (const ZizoVazaBoxController* box = ItemBox()) {
    _model->SetupParticles(box->GateDir() == GateDirection::Top || box->GateDir() == GateDirection::Bottom);
  }
}

void FrozenUnit::TryTick() {
  if (!_isActive) return;
  // With durability 2, the first tick shows 1 and the second thaws.
  if (--_durability <= 0) return Thaw();
  if (_model) _model->UpdateDurability(_durability);
}

void FrozenUnit::Thaw() {
  _isActive = false;
  // With a model, the animal resumes through the callback given to Hide, not at once.
  _model ? _model->Hide(Bind(this, &FrozenUnit::ResumeAnimal)) : ResumeAnimal();
}

void FrozenUnit::ResumeAnimal() {
  if (Item().Model()) Item().Model()->ResumeAnimation();
}

void FrozenUnit::OnBind() {
  Item().OnTapBlocked.Connect(this, &FrozenUnit::OnTapBlocked);
  WorldMessenger::Sub<BoxCompletedMessage>(this, &FrozenUnit::TryTick).AddTo(_subs);
  WorldMessenger::Sub(this, &FrozenUnit::OnItemsRemoved).AddTo(_subs);
}

// The message subscriptions are kept in _subs, but this connection is not, so it is undone by
// hand.
void FrozenUnit::OnUnbind() { Item().OnTapBlocked.Disconnect(this); }

void FrozenUnit::OnClear() {
  _partner = nullptr;
  _isActive = false;
  _durability = 0;
  _shakeTween.Stop();
  if (_model) _model->ResetForPool();
  // Clearing may come before the thaw, and the animal would otherwise stay paused.
  ResumeAnimal();
}

void FrozenUnit::EnsureModel() {
  if (_model) return;
  using Keys = ZizoVazaPoolKey::ElementModel;
  _model = Ref(
      SpawnElementModel<FrozenUnitModel>(Item().IsLongItem() ? Keys::FrozenUnit_Long : Keys::FrozenUnit, GetNode()));
  BindModel(_model.Get());
}

void FrozenUnit::OnItemsRemoved(const RemoveItemCompletionMessage& removal) {
  const ZizoVazaBoxController* box = ItemBox();
  if (!box || box->MaxSlots() < 1) return;
  // Only whole fills count: 9 removed slots with a box of 4 give 2 ticks.
  for (int ticks = removal.RemovedSlotCount / box->MaxSlots(); ticks > 0; --ticks) TryTick();
}

void FrozenUnit::OnTapBlocked() {
  const ZizoVazaBoxController* box = ItemBox();
  if (!_isActive || !box || box->PeakItem() != &Item()) return;
  OnTapWhileFrozen();
  // Called directly and not through the partner's OnTapBlocked, so the partner shakes without
  // being the box's PeakItem, and the two do not call each other endlessly.
  if (_partner) _partner->OnTapWhileFrozen();
}

void FrozenUnit::OnTapWhileFrozen() {
  // Ends a running shake first, so that quick taps do not start the next one from a shifted
  // position.
  _shakeTween.Complete();
  _shakeTween = tween::PunchPosition(GetNode(), WorldRightIn(GetNode()) * kTapShakeStrength, kTapShakeSeconds,
                                     kTapShakeFrequency);
}

}  // namespace zv
