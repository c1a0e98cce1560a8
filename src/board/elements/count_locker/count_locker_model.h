#pragma once

#include <string_view>

#include "board/level/level_enums.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zv {

class CountLabel;
class Rig;

/// The glass case and its count.
class CountLockerModel final : public Component {
 public:
  static constexpr std::string_view AnimIdle = "idle";
  static constexpr std::string_view AnimBreak = "break";
  static constexpr std::string_view EventBreak = "break";
  void Show(int count);
  void TickCount(int count);
  /// Cracks and shatters, once.
  void Hide();
  void ResetForPool();
  /// For trying the break by hand: shows the case if it is gone, then breaks it.
  void TestHideBreak();
  /// Where the case stands from its box's centre, in the case's own units.
  Vec3 GetSpawnOffset(GateDirection gate) const;

  // The glass is symmetric, so it stands square on its pen whichever way the gate faces.
  Vec3 spawnOffsetTop{0};
  Vec3 spawnOffsetRight{0};
  Vec3 spawnOffsetBottom{0};
  Vec3 spawnOffsetLeft{0};

 private:
  void Build() override;
  void Shatter();

  Ref<Rig> _glass;
  Ref<Rig> _shards;
  Ref<CountLabel> _count;
};

}  // namespace zv
