#pragma once

#include "engine/navigation/view.h"

namespace zv {

/// The logo and fireworks between the last move and the win popup. A tap anywhere skips it.
class ModalPreWin final : public Modal {
  void Build() override;
  Task<> Initialize(ViewArgs args) override;
  Routine Celebrate();
  void ForceClose();

  Ref<Node> _firework;
  Ref<Node> _logo;
};

}  // namespace zv
