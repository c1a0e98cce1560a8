/*
 * Counts completions down and opens the lock at zero. A box completion is one tick and a removal
 * may be several; both go through TryTick, which calls Unlock when the count runs out.
 */
#include "board/elements/countdown_lock.h"

#include "core/messenger/world_messenger.h"
#include "play/containers/box_controller.h"
#include "play/messages/board_messages.h"

namespace zv {

void CountdownLock::Apply(int requiredCount) {
  if (requiredCount <= 0) return Clear();
  MarkApplied();
  _remaining = requiredCount;
  _isActive = true;
  ShowShut();
  Box().NotifyStateChanged();
}

bool CountdownLock::TryTick() {
  if (!_isActive) return false;
  --_remaining;
  ShowTick();
  Box().NotifyCountUnlockTick(_remaining);
  if (_remaining > 0) return false;
  Unlock();
  return true;
}

void CountdownLock::Unlock() {
  _isActive = false;
  ShowOpening();
  NotifyOpened();
}

int CountdownLock::TicksFor(const RemoveItemCompletionMessage& removal) const {
  const int slots = Box().MaxSlots();
  // Integer division drops the remainder: with 3 slots, 7 removed slots give 2 ticks.
  return slots > 0 ? removal.RemovedSlotCount / slots : 0;
}

void CountdownLock::OnBind() {
  WorldMessenger::Sub<BoxCompletedMessage>(this, &CountdownLock::TryTick).AddTo(_subs);
  WorldMessenger::Sub(this, &CountdownLock::OnItemsRemoved).AddTo(_subs);
}

void CountdownLock::OnClear() {
  _isActive = false;
  _remaining = 0;
  ResetVisual();
}

void CountdownLock::OnItemsRemoved(const RemoveItemCompletionMessage& removal) {
  // Ticks left over after the lock opens do nothing, since TryTick returns at once when it is
  // inactive.
  for (int ticks = TicksFor(removal); ticks > 0; --ticks) TryTick();
}

}  // namespace zv
