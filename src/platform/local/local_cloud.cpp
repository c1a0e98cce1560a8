/*
 * Wires the local services to one back end, and keeps the push token with its subscribers. A
 * subscriber hears the current token a frame after it subscribes, and a renewed one directly from
 * within RenewPushToken.
 */
#include "platform/local/local_cloud.h"

#include "platform/local/leaderboard_functions.h"
#include "platform/local/local_backend.h"

namespace zv {

LocalCloud::LocalCloud(LocalBackend& backend, Preferences& preferences, std::string deviceId)
    : _deviceId(std::move(deviceId)),
      _pushToken("push-" + _deviceId),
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

namespace {

Task<> TellLater(std::function<void(std::string_view)> onToken, std::string token) {
  co_await NextFrame();
  onToken(token);
}

}  // namespace

void LocalCloud::SubscribePushToken(std::function<void(std::string_view)> onToken) {
  _pushTokenSubscribers.push_back(onToken);
  TellLater(std::move(onToken), _pushToken).Forget();
}

void LocalCloud::RenewPushToken() {
  // For the device "abc" the first renewal gives "push-abc-1" and the second "push-abc-2"; the
  // count starts at 0 again with a new LocalCloud.
  _pushToken = fmt::format("push-{}-{}", _deviceId, ++_pushTokenRenewals);
  for (const auto& onToken : _pushTokenSubscribers) onToken(_pushToken);
}

}  // namespace zv
