#include "play/containers/extra_box_controller.h"

#include "board/models/box_model.h"
#include "engine/tween/tweens.h"

namespace zv {
namespace {

constexpr float kSpawnPopDuration = 0.4f;

}  // namespace

void ExtraBoxController::Build() {
  ZizoVazaBoxController::Build();
  _modelBaseScale = Model().GetNode().LocalScale();
}

void ExtraBoxController::PlaySpawnPopScale() {
  _spawnPopTween.Stop();
  _spawnPopTween = tween::Scale(Model().GetNode(), _modelBaseScale, kSpawnPopDuration).From(0.0f).Eased(Ease::OutBack);
}

}  // namespace zv
