#pragma once

#include "events/framework/modal_join_banner.h"
#include "ui/service/view_types.h"

namespace zv {

/// Invites the player to the balloon rise. The very first invitation cannot be declined.
class ModalBalloonRiseBanner final : public ModalJoinBanner {
  void Build() override;
  bool IsOpenEvent() const override;
  ModalKey<> MainModalType() const override;
  void OnInitialize() override;
};

template <>
struct ViewBinding<ModalType::modal_balloon_rise_banner> : Binds<ModalBalloonRiseBanner> {};

}  // namespace zv
