#pragma once

#include "engine/scene/component.h"

namespace zv {

/// Shrinks its node in proportion on a canvas lower than `referenceHeight`.
class ScaleByCanvasHeight final : public Component {
 public:
  void Apply();

  float referenceHeight = 2340;

 private:
  void OnEnable() override { Apply(); }
  void OnLayout() override;

  /// The height of the canvas at the last `Apply`.
  float _height = 0;
};

}  // namespace zv
