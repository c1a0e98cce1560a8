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
  /// The box that the burst is for, until the burst goes back to its pool.
  void SetSource(const Component& source) { _source = source; }
  /// Back to the pool at once, when the burst is still playing for `source`: a box that is reset for another board
  /// takes its burst along.
  void TakeBackFrom(const Component& source);

 private:
  void Build() override;
  Routine DespawnLater();

  Ref<Rig> _skeleton;
  RoutineHandle _despawnRoutine;
  Ref<const Component> _source;
};

}  // namespace zv
