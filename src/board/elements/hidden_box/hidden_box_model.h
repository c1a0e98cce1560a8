#pragma once

#include "board/level/level_enums.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

class CountLabel;
class Rig;
class SpriteRenderer;
struct Sprite;

/// The crate and its count. The crate is drawn for the way its box lies, so that it is lit from the top of the screen.
class HiddenBoxModel final : public Component {
 public:
  /// Picks the crate's sprite and where its count sits.
  void SetModelbyDirection(GateDirection gate);
  /// Shut and at rest; no animation starts.
  void Show();
  void SetCount(int count);
  /// Shows the count with a pulse.
  void TickCount(int count);
  void PlayPulse();
  /// Where the crate stands from its box's centre, in the crate's own units.
  Vec3 GetSpawnOffset(GateDirection gate) const;
  /// Swells and bursts, once.
  void Hide();
  void ResetForPool();
  /// For trying the break by hand: shows the crate if it is gone, then breaks it.
  void TestHideBreak();

  // The crate for a box whose gate faces up or down, left, right.
  const Sprite* box_ver = nullptr;
  const Sprite* box_left = nullptr;
  const Sprite* box_right = nullptr;

  /// From the burst to the end of the hide.
  float hideDuration = 0.7f;
  /// The swell before the burst; none when either of these is not positive, or the crate has no sprite.
  float explodeDuration = 0.4f;
  float explodeGrowScale = 1.1f;
  int explodeCycles = 2;

  // Where the count sits on the crate, for each gate.
  Vec3 count_left_offset{1.2f, 0, 0};
  Vec3 count_right_offset{-1.2f, 0, 0};
  Vec3 count_top_offset{0, 1.2f, 0};
  Vec3 count_bottom_offset{0, -1.2f, 0};

  // The crate stands square on its pen, whichever way the gate faces.
  Vec3 spawnOffsetTop{0};
  Vec3 spawnOffsetRight{0};
  Vec3 spawnOffsetBottom{0};
  Vec3 spawnOffsetLeft{0};

 private:
  void Build() override;
  void Break();
  void EndHide();

  Ref<SpriteRenderer> _boxmodel;
  Ref<Rig> _splinters;
  Ref<CountLabel> _count;
  Vec3 _crateBaseScale{1};
  bool _hiding = false;
  Tween _hideSeq;
  Tween _hideTimer;
};

}  // namespace zv
