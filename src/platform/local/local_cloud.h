/*
 * Presents one local back end as the whole cloud, by handing out member services that refer to it.
 * The back end and the preferences must therefore outlive this object.
 */
#pragma once

#include "platform/cloud/cloud.h"
#include "platform/local/local_account_picker.h"
#include "platform/local/local_auth.h"
#include "platform/local/local_documents.h"
#include "platform/local/local_functions.h"
#include "platform/local/local_remote_config.h"

namespace zv {

/// The cloud, played by the local back end.
class LocalCloud final : public Cloud {
 public:
  LocalCloud(LocalBackend& backend, Preferences& preferences, std::string deviceId);

  Task<DependencyStatus> CheckDependencies() override;
  void SubscribePushToken(std::function<void(std::string_view)> onToken) override;
  /// As when the push service gives the installation a new address.
  void RenewPushToken();

  CloudAuth& Auth() override { return _auth; }
  AccountPicker& Accounts() override { return _accounts; }
  CloudDocuments& Documents() override { return _documents; }
  // Returns the concrete type, so that a holder of a `LocalCloud` can also register functions with
  // `Add`.
  LocalFunctions& Functions() override { return _functions; }
  CloudRemoteConfig& RemoteConfig() override { return _remoteConfig; }

 private:
  // Declared before `_pushToken`, whose first value is built from it.
  std::string _deviceId;
  std::string _pushToken;
  int _pushTokenRenewals = 0;
  std::vector<std::function<void(std::string_view)>> _pushTokenSubscribers;
  LocalAuth _auth;
  LocalAccountPicker _accounts;
  LocalDocuments _documents;
  // Refers to `_auth` to learn who is calling, and so is declared after it and destroyed before
  // it.
  LocalFunctions _functions;
  LocalRemoteConfig _remoteConfig;
};

}  // namespace zv
