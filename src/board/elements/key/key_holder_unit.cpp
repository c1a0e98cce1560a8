/*
 * Gives an item a key that opens a padlock of the same colour. TriggerUnlockBroadcast publishes a
 * request, reads the answer from it, and flies the key to the lock's visual, or just uses the key
 * up when there is none. _isActive turns false before the flight starts, so a key is spent once.
 * The flight and its arrival action are held until EndFlight, which both arrival and clearing go
 * through.
 */
#include "board/elements/key/key_holder_unit.h"

#include "board/builder/pool_key.h"
#include "board/elements/element_parts.h"
#include "board/elements/key/key_flight_fx.h"
#include "board/elements/key/key_holder_unit_model.h"
#include "board/elements/key/key_unlock_request_message.h"
#include "board/elements/padlock/pad_locker.h"
#include "board/elements/padlock/pad_locker_model.h"
#include "core/messenger/world_messenger.h"
#include "engine/base/log.h"

namespace zv {

void KeyHolderUnit::Apply(ItemColor keyColor, ItemColor displayColor) {
  if (keyColor == ItemColor::None) return Clear();
  MarkApplied();
  _keyColor = keyColor;
  _isActive = true;
  EnsureModel();
  ResetSorting();
  // The display colour changes only the look; the unlock request carries the key colour.
  if (_model) _model->Show(displayColor == ItemColor::None ? keyColor : displayColor);
}

void KeyHolderUnit::TriggerUnlockBroadcast() {
  if (!_isActive) return;
  const KeyUnlockRequestMessage request{_keyColor};
  WorldMessenger::Pub(request);

  // The answer is read straight after publishing, so a lock has to fill it in during the call.
  const Ref<PadLocker> opened = request.Result->FirstUnlocked;
  PadLockerModel* padlock = opened ? opened->Model() : nullptr;
  if (!padlock) return Consume();
  PlayUnlockFlight(&padlock->LockTransform(), Bind(padlock, &PadLockerModel::HideBounce));
}

void KeyHolderUnit::Consume() {
  _isActive = false;
  if (_model) _model->Hide();
}

void KeyHolderUnit::PlayUnlockFlight(const Node* target, Action onArrive) {
  _isActive = false;
  if (_model) _model->HideBounce();
  // With no key to fly or nowhere to go, the arrival action still runs, so the lock does not wait
  // for a key that never comes.
  if (!_model || !target) {
    if (onArrive) onArrive();
    return;
  }

  // As the item's sibling, the key neither drives on nor turns with it.
  Node& key = _model->DetachKey(*GetNode().Parent()).SetLocalScale(GetNode().LocalScale());
  const float flightScale = _model->flightScaleMultiplier * KeyHolderUnitModel::kKeyRestScale;
  KeyFlight flight = _model->flight;
  // The flight multiplies the key's present scale, so the wanted scale is divided by it: from 0.5
  // to 1 the factor is 2. A zero scale cannot be divided by and gets 1.
  flight.scalePopMult = key.LocalScale().x != 0 ? flightScale / key.LocalScale().x : 1;
  _flightFx = key.Add<KeyFlightFx>();
  // Held here and not in the flight, so that EndFlight can still run it when the flight is cut
  // short.
  _onArrive = std::move(onArrive);
  _flightFx->Play(target->Position(), std::move(flight), [this] { EndFlight(true); });
}

void KeyHolderUnit::TestUnlockFlight() {
  if (!_model) return Log::Warning("[KeyHolderUnit] Model null.");
  if (!_isActive) {
    _isActive = true;
    _model->Show(_keyColor == ItemColor::None ? ItemColor::Red : _keyColor);
  }

  const Node* scene = &GetNode();
  while (scene->Parent()) scene = scene->Parent();
  for (const PadLocker* padlock : scene->GetAllInChildren<PadLocker>(true)) {
    PadLockerModel* lock = padlock->IsActive() ? padlock->Model() : nullptr;
    if (lock) return PlayUnlockFlight(&lock->LockTransform(), Bind(lock, &PadLockerModel::HideBounce));
  }
  Log::Warning("[KeyHolderUnit] No active PadLocker found in scene. Load level có PadlockHolder trước khi test.");
}

void KeyHolderUnit::SetSorting(std::optional<std::string_view> layerName, std::optional<int> order, bool isReplace) {
  // A key in flight is no longer drawn with the item, so the item's sorting changes pass it by.
  if (!_flightFx) ItemElement::SetSorting(layerName, order, isReplace);
}

void KeyHolderUnit::OnClear() {
  _keyColor = ItemColor::None;
  // The key has to be back on its model before Consume hides that model.
  EndFlight(false);
  Consume();
}

void KeyHolderUnit::EnsureModel() {
  if (_model) return;
  _model = Ref(SpawnElementModel<KeyHolderUnitModel>(ZizoVazaPoolKey::ElementModel::KeyHolderUnit, AnimalParent()));
  BindModel(_model.Get());
}

void KeyHolderUnit::EndFlight(bool arrived) {
  // Makes a call without a flight harmless, as when OnClear runs on a key that never flew.
  if (!_flightFx) return;
  Node& key = _flightFx->GetNode();
  _flightFx->Destroy();
  if (_model) {
    _model->ReattachKey();
  } else if (arrived) {
    // Its holder went while it flew, so it has nowhere to go back to.
    key.Destroy();
  }
  // A key lost on the way opens its lock all the same, or an open box would stay drawn shut.
  if (const Action onArrive = std::exchange(_onArrive, {})) onArrive();
}

}  // namespace zv
