#include "platform/local/local_cloud.h"

#include "platform/local/leaderboard_functions.h"
#include "platform/local/local_backend.h"

namespace zv {

LocalCloud::LocalCloud(LocalBackend& backend, Preferences& preferences, std::string deviceId)
    : _deviceId(std::move(deviceId)),
      _auth(backend, preferences),
      _accounts(backend),
      _documents(backend),
      _functions(backend, _auth),
      _remoteConfig(backend, preferences) {
  AddLeaderboardFunctions(_functions, backend.Documents());
}

Task<DependencyStatus> LocalCloud::CheckDependencies() {
  co_await NextFrame();
  co_return DependencyStatus::Available;
}

Task<std::string> LocalCloud::GetPushToken() {
  co_await NextFrame();
  co_return "push-" + _deviceId;
}

}  // namespace zv
