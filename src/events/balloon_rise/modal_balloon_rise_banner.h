#pragma once

#include "events/framework/modal_join_banner.h"

namespace zv {

/// Invites the player to the balloon rise. The very first invitation cannot be declined.
class ModalBalloonRiseBanner final : public ModalJoinBanner {
  void Build() override;
  bool IsOpenEvent() const override;
  ModalType MainModalType() const override;
  void OnInitialize() override;
};

}  // namespace zv
