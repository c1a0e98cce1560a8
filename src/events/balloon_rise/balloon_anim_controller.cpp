#include "events/balloon_rise/balloon_anim_controller.h"

#include "engine/rig/rig.h"
#include "engine/scene/node.h"

namespace zv {

void BalloonAnimController::Build() {
  _balloonSkeleton = GetNode().Add<Rig>("balloon");
  PlayIdle();
}

void BalloonAnimController::PlayIdle() { _balloonSkeleton->Loop("idle"); }

void BalloonAnimController::PlayMove(bool falling) {
  _falling = falling;
  if (falling) {
    _balloonSkeleton->Play("fall_start");
    _balloonSkeleton->Queue("fall_idle", true);
  } else {
    _balloonSkeleton->Loop("rise");
  }
}

void BalloonAnimController::PlayRecover() {
  if (!_falling) return PlayIdle();
  _balloonSkeleton->Play("fall_recover");
  _balloonSkeleton->Queue("idle", true);
}

}  // namespace zv
