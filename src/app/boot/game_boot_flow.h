#pragma once

#include <memory>
#include <string>

#include "engine/task/task.h"

namespace zv {

class ApplovinController;
class AppsFlyerListener;

/// Brings up the outside services, the configuration, the player's data and the player services, strictly one after
/// another, behind the loading screen. Three things can hold it there: no connection, a required update (for good) and
/// a conflict between the device's save and the cloud's. An exception from any step ends it.
class GameBootFlow {
 public:
  /// The flow must outlive this task.
  Task<> StartAsync(Ref<AppsFlyerListener> appsFlyerListener);

 private:
  Task<> Connect();
  Task<> StartOutsideServices(Ref<AppsFlyerListener> appsFlyerListener);
  Task<> InitApplovin();
  Task<> LoadPlayer();
  Task<> InitPlayerServices();

  /// No account was saved on this device when the flow started.
  bool _isNewUser = false;
  std::shared_ptr<ApplovinController> _adsController;
  /// Empty when the sign-in failed.
  std::string _playerId;
};

}  // namespace zv
