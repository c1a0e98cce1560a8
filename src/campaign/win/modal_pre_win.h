#pragma once

#include "engine/navigation/view.h"
#include "ui/service/view_types.h"

namespace zv {

/// The logo and fireworks between the last move and the win popup. A tap anywhere skips it.
class ModalPreWin final : public ModalOf<> {
  void Build() override;
  Task<> Initialize() override;
  Routine Celebrate();
  void ForceClose();

  Ref<Node> _firework;
  Ref<Node> _logo;
};

template <>
struct ViewBinding<ModalType::modal_pre_win> : Binds<ModalPreWin> {};

}  // namespace zv
