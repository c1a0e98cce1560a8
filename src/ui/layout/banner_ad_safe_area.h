#pragma once

#include "engine/scene/component.h"
#include "ui/layout/banner_visibility_changed_message.h"

namespace zv {

/// Lifts the lower edge of its stretched node clear of the banner. It follows the banner's messages and does not look
/// when it is made, so it belongs on something that is there before the banner.
class BannerAdSafeArea final : public Component {
  void OnCreate() override;
  void OnBannerChanged(const BannerVisibilityChangedMessage& message);

  /// In canvas units.
  float _lift = 0;
};

}  // namespace zv
