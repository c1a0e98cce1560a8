#pragma once

#include "engine/tween/tween.h"
#include "play/containers/box_controller.h"

namespace zv {

/// The holder that a revive adds to the board. It only parks items: it never completes.
class ExtraBoxController final : public ZizoVazaBoxController {
 public:
  static constexpr int kVisualSlots = 4;

  ExtraBoxController() : ZizoVazaBoxController("Board/pen_extra") {}

  /// Pops the body in from nothing, afresh if it is popping already.
  void PlaySpawnPopScale();

  /// The length of the pop, in seconds.
  float spawnPopDuration = 0.4f;

 private:
  void Build() override;

  Vec3 _modelBaseScale{1};
  Tween _spawnPopTween;
};

}  // namespace zv
