#pragma once

#include "engine/scene/component.h"

namespace zv {

class Rig;

/// The burst over a box that has completed. It goes back to its pool by itself.
class ZizoVazaCompleteBoxFx final : public Component {
 public:
  static constexpr int kVariantCount = 3;
  static constexpr float kLifeSeconds = 2.5f;

  /// A variant out of range plays the nearest one. Playing again restarts the countdown.
  void Play(int variant);

 private:
  void Build() override;
  Routine DespawnLater();

  Ref<Rig> _skeleton;
  RoutineHandle _despawnRoutine;
};

}  // namespace zv
