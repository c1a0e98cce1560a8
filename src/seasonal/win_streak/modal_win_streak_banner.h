#pragma once

#include "events/framework/modal_join_banner.h"

namespace zv {

/// Invites the player to a win-streak season. The only way on is through its button.
class ModalWinStreakBanner final : public ModalJoinBanner {
  void Build() override;
  bool IsOpenEvent() const override;
  ModalType MainModalType() const override;
  void OnInitialize() override;
};

}  // namespace zv
