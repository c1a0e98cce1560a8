#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace zv {

/// An ornament that hangs from its node: it drops in, then swings with sparkles. It starts hidden.
class PlayButtonHangingDecor final : public Component {
 public:
  /// What swings, for the owner to draw the ornament in.
  Node& Pendant() const { return *_pendant; }

  bool IsShown() const;
  void Show();
  void Hide();
  /// Leaves it hanging still.
  void StopAnim();

 private:
  void Build() override;
  void StartSwing();

  Ref<Node> _pendant;
  Ref<Node> _sparkleFx;
  Tween _appearAnim;
  Tween _swingAnim;
};

}  // namespace zv
