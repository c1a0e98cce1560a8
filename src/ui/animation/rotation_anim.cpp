/*
 * Starts a single looped rotation tween from the fields when the component starts.
 */
#include "ui/animation/rotation_anim.h"

#include "engine/tween/tweens.h"

namespace zv {

void RotationAnim::OnStart() {
  tween::Rotate(GetNode(), rotation, duration).Eased(rotationEase).Loops(cycle, cycleMode);
}

}  // namespace zv
