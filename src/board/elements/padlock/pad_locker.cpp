/*
 * Counts keys of one colour against a box lock and opens it when none are still needed. Each bound
 * padlock hears the key message and ticks for itself, while the result in the message is shared
 * between them. The first to open enters itself there and keeps its visual for the arriving key;
 * later ones hide theirs at once.
 */
#include "board/elements/padlock/pad_locker.h"

#include "board/builder/pool_key.h"
#include "board/elements/element_parts.h"
#include "board/elements/key/key_unlock_request_message.h"
#include "board/elements/padlock/pad_locker_model.h"
#include "core/messenger/world_messenger.h"
#include "play/containers/box_controller.h"

namespace zv {

void PadLocker::Apply(ItemColor lockColor, int durability, ItemColor displayColor) {
  if (lockColor == ItemColor::None || durability <= 0) return Clear();
  MarkApplied();
  _lockColor = lockColor;
  _durability = durability;
  _isActive = true;
  if (!_model) _model = Ref(SpawnElementModel<PadLockerModel>(ZizoVazaPoolKey::ElementModel::PadLocker, GetNode()));
  if (_model) {
    _model->Show();
    _model->SetByColor(displayColor == ItemColor::None ? lockColor : displayColor);
    _model->GetNode().SetPosition(GetNode().Position() + Box().GetSpawnOffset());
  }
  Box().NotifyStateChanged();
}

void PadLocker::HandleKeyUnlockRequest(const KeyUnlockRequestMessage& request) {
  Ref<PadLocker>& first = request.Result->FirstUnlocked;
  // With two red locks needing one key and a third needing two, a red key opens the first with its
  // hide deferred, opens the second with a bounce, and leaves the third at 1.
  if (TryKeyTick(request.KeyColor, !first) && !first) first = *this;
}

bool PadLocker::TryKeyTick(ItemColor color, bool deferVisualHide) {
  if (!_isActive || color != _lockColor) return false;
  --_durability;
  // The box hears of every counted key, the last one included, before the lock opens.
  Box().NotifyUnlockTick(color);
  if (_durability > 0) return false;
  Unlock(deferVisualHide);
  return true;
}

void PadLocker::Unlock(bool skipVisualHide) {
  // Cleared before `NotifyOpened`, so that whatever this sets off finds the lock open and further
  // keys are refused.
  _isActive = false;
  if (_model && !skipVisualHide) _model->HideBounce();
  NotifyOpened();
}

void PadLocker::OnBind() { WorldMessenger::Sub(this, &PadLocker::HandleKeyUnlockRequest).AddTo(_subs); }

void PadLocker::OnClear() {
  _isActive = false;
  _lockColor = ItemColor::None;
  _durability = 0;
  if (_model) _model->Hide();
}

}  // namespace zv
