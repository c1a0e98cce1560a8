#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task/task.h"
#include "engine/values/enum.h"

namespace zv {

class AccountPicker;
class CloudAuth;
class CloudDocuments;
class CloudFunctions;
class CloudRemoteConfig;

/// Whether the device has what the cloud's client needs.
ZV_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavilableMissing, UnavailablePermission,
        UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther);

/// The cloud back end.
class Cloud {
 public:
  virtual ~Cloud() = default;

  virtual Task<DependencyStatus> CheckDependencies() = 0;
  /// Hands `onToken` each address of this installation for push messages: the present one on a later frame, then
  /// every one that replaces it.
  virtual void SubscribePushToken(std::function<void(std::string_view)> onToken) = 0;

  virtual CloudAuth& Auth() = 0;
  virtual AccountPicker& Accounts() = 0;
  virtual CloudDocuments& Documents() = 0;
  virtual CloudFunctions& Functions() = 0;
  virtual CloudRemoteConfig& RemoteConfig() = 0;
};

}  // namespace zv
