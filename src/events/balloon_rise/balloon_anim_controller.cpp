/*
 * Turns the balloon's moves into rig animations, with PlayAnimation refusing a request while there
 * is no rig. PlayMove remembers whether the move was a fall, and PlayRecover reads that to pick
 * its ending.
 */
#include "events/balloon_rise/balloon_anim_controller.h"

#include "engine/rig/rig.h"
#include "engine/scene/node.h"

namespace zv {

void BalloonAnimController::Build() {
  _balloonSkeleton = GetNode().Add<Rig>("balloon");
  PlayIdle();
}

bool BalloonAnimController::PlayAnimation(std::string_view name, bool loop) {
  return _balloonSkeleton && !name.empty() && _balloonSkeleton->Play(name, loop);
}

void BalloonAnimController::PlayOnceThenLoop(std::string_view once, std::string_view loop) {
  if (PlayAnimation(once, false)) {
    _balloonSkeleton->Queue(loop, true);
  } else {
    PlayAnimation(loop, true);
  }
}

void BalloonAnimController::PlayIdle() { PlayAnimation(idleAnimationName, true); }

void BalloonAnimController::PlayMove(bool falling) {
  _falling = falling;
  if (falling) {
    PlayOnceThenLoop(fallStartAnimationName, fallIdleAnimationName);
  } else {
    PlayAnimation(riseAnimationName, true);
  }
}

void BalloonAnimController::PlayRecover() {
  // A rise has no clip of its own for the end, so it goes straight back to the idle loop.
  if (!_falling) return PlayIdle();
  PlayOnceThenLoop(fallRecoverAnimationName, idleAnimationName);
}

}  // namespace zv
