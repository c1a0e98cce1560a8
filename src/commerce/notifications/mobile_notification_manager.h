#pragma once

#include "engine/scene/component.h"

namespace zv {

/// Schedules the local notifications when the app is left, and cancels them when it returns.
class MobileNotificationManager final : public Component {
  void OnAppPause(bool paused) override;
};

}  // namespace zv
