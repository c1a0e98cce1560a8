#pragma once

#include "engine/scene/component.h"

namespace zv {

class Text;

/// The stretch of the track that the player is on, 124 by 400, for the warning before a loss.
class BalloonRiseLoseProgress final : public Component {
  void Build() override;
  void OnEnable() override;

  Ref<Text> _upperMilestone;
  Ref<Text> _lowerMilestone;
};

}  // namespace zv
