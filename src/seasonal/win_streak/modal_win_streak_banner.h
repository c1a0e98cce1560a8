#pragma once

#include "events/framework/modal_join_banner.h"
#include "ui/service/view_types.h"

namespace zv {

/// Invites the player to a win-streak season. The only way on is through its button.
class ModalWinStreakBanner final : public ModalJoinBanner {
  void Build() override;
  bool IsOpenEvent() const override;
  ModalKey<> MainModalType() const override;
  void OnInitialize() override;
};

template <>
struct ViewBinding<ModalType::modal_win_streak_banner> : Binds<ModalWinStreakBanner> {};

}  // namespace zv
