#pragma once

#include "engine/scene/component.h"

namespace zv {

class Rig;

/// The balloon and its pilot, 360 by 600, with the foot of the basket on the node. It idles to begin with.
class BalloonAnimController final : public Component {
 public:
  void PlayIdle();
  void PlayMove(bool falling);
  /// Ends a move.
  void PlayRecover();

 private:
  void Build() override;

  Ref<Rig> _balloonSkeleton;
  bool _falling = false;
};

}  // namespace zv
