/*
 * Counts finished boxes down for a garage and opens its passage at zero. Completed boxes and item
 * removals arrive as separate messages, and both end in `TryTick`. `Apply` drops the model, so
 * `BindRun` has to follow it.
 */
#include "board/elements/passage/garage_passage.h"

#include "board/elements/passage/passage_model.h"
#include "core/messenger/world_messenger.h"
#include "play/containers/garage_controller.h"
#include "play/messages/board_messages.h"

namespace zv {

void GaragePassage::Apply(int requiredCount) {
  Clear();
  _remaining = std::max(0, requiredCount);
  Bind();
}

void GaragePassage::Clear() {
  Unbind();
  _model = nullptr;
  _remaining = 0;
}

void GaragePassage::Bind() {
  // A second subscription would count each box twice; an open passage has nothing to listen for.
  if (!_subs.empty() || !IsActive()) return;
  WorldMessenger::Sub<BoxCompletedMessage>(this, &GaragePassage::TryTick).AddTo(_subs);
  WorldMessenger::Sub(this, &GaragePassage::OnItemsRemoved).AddTo(_subs);
}

void GaragePassage::Unbind() { PubSubExtension::UnsubscribeAll(_subs); }

void GaragePassage::BindRun(PassageModel* model) { _model = Ref(model); }

void GaragePassage::TryTick() {
  if (!IsActive()) return;
  --_remaining;
  if (_model) _model->TickCount(_remaining);
  if (IsActive()) return;
  if (_model) _model->Hide();
  _owner.NotifyStateChanged();
}

void GaragePassage::OnItemsRemoved(const RemoveItemCompletionMessage& removal) {
  // Ticks beyond zero are ignored: with 2 remaining and 3 boxes, the third does nothing.
  for (int ticks = removal.BoxCount; ticks > 0; --ticks) TryTick();
}

}  // namespace zv
