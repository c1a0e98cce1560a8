/*
 * Passes a box lock's countdown and opening on to the model from `BindRun`, if there is one, and
 * counts a removal as one tick per box.
 */
#include "board/elements/passage/passage.h"

#include "board/elements/passage/passage_model.h"
#include "play/messages/board_messages.h"

namespace zv {

void Passage::BindRun(PassageModel* model) { _model = Ref(model); }

int Passage::TicksFor(const RemoveItemCompletionMessage& removal) const { return removal.BoxCount; }

void Passage::ShowTick() {
  if (_model) _model->TickCount(Remaining());
}

void Passage::ShowOpening() {
  if (_model) _model->Hide();
}

}  // namespace zv
