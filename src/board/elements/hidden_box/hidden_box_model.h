#pragma once

#include "board/level/level_enums.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

class CountLabel;
class Rig;

/// The crate and its count.
class HiddenBoxModel final : public Component {
 public:
  void SetModelbyDirection(GateDirection gate);
  void Show(int count);
  void TickCount(int count);
  /// Swells and bursts, once.
  void Hide();
  void ResetForPool();

 private:
  void Build() override;
  void Burst();

  Ref<Node> _crate;
  Ref<Rig> _splinters;
  Ref<CountLabel> _count;
  Tween _hideSeq;
};

}  // namespace zv
