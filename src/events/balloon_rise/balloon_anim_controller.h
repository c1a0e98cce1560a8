#pragma once

#include <string>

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
  /// False for an empty name, or one that the rig does not have.
  bool PlayAnimation(std::string_view name, bool loop);

  std::string idleAnimationName = "idle";
  std::string riseAnimationName = "rise";
  std::string fallStartAnimationName = "fall_start";
  std::string fallIdleAnimationName = "fall_idle";
  std::string fallRecoverAnimationName = "fall_recover";

 private:
  void Build() override;
  /// The loop follows the first when that one plays, and starts at once when it does not.
  void PlayOnceThenLoop(std::string_view once, std::string_view loop);

  Ref<Rig> _balloonSkeleton;
  bool _falling = false;
};

}  // namespace zv
