/*
 * Remembers the body's scale as built, the size to which a spawn pop grows from zero.
 */
#include "play/containers/extra_box_controller.h"

#include "board/models/box_model.h"
#include "engine/tween/tweens.h"

namespace zv {

void ExtraBoxController::Build() {
  ZizoVazaBoxController::Build();
  _modelBaseScale = Model().GetNode().LocalScale();
}

void ExtraBoxController::PlaySpawnPopScale() {
  // Otherwise two tweens could write the same scale.
  _spawnPopTween.Stop();
  _spawnPopTween = tween::Scale(Model().GetNode(), _modelBaseScale, spawnPopDuration).From(0.0f).Eased(Ease::OutBack);
}

}  // namespace zv
