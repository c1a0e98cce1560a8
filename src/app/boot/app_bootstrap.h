#pragma once

#include "engine/scene/component.h"

namespace zv {

class AppsFlyerListener;

/// Starts the game: fixes the frame pacing, runs `GameBootFlow`, and shows a new player the first level and everybody
/// else the main menu. When a step fails, the error is logged and the loading screen stays up.
class AppBootstrap final : public Component {
 public:
  explicit AppBootstrap(Ref<AppsFlyerListener> appsFlyerListener) : _appsFlyerListener(std::move(appsFlyerListener)) {}

 private:
  void OnCreate() override;
  void OnStart() override { Initialize().Forget(); }
  void OnAppPause(bool paused) override;
  Task<> Initialize();

  Ref<AppsFlyerListener> _appsFlyerListener;
};

}  // namespace zv
