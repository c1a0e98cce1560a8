/*
 * Holds one paused tween that survives completion, so that it can be replayed, and relays its
 * start and end as signals.
 */
#include "ui/animation/backend/sequence_ui_animation.h"

namespace zv {

SequenceUIAnimation::SequenceUIAnimation(Tween sequence) : _sequence(std::move(sequence)) {
  _sequence.KeepAfterComplete().Pause().OnStart([this] { OnStart.Emit(); }).OnComplete([this] { OnComplete.Emit(); });
}

void SequenceUIAnimation::PlayReverse() {
  _sequence.GotoEnd();
  _sequence.PlayBackwards();
}

}  // namespace zv
