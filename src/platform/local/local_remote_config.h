#pragma once

#include <map>
#include <optional>

#include "platform/cloud/cloud_remote_config.h"

namespace zv {

class LocalBackend;
class Preferences;

/// Remote configuration from the back end's remote_config.json, one JSON object that is read at each fetch. A value
/// that is not text stands for its own JSON. A missing file holds no values, and a malformed one fails the fetch.
class LocalRemoteConfig final : public CloudRemoteConfig {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  LocalRemoteConfig(LocalBackend& backend, Preferences& preferences);

  /// The file answers within a frame and is never cached, so the settings make no difference.
  Task<> SetSettings(RemoteConfigSettings) override { return {}; }
  Task<FetchStatus> Fetch() override;
  Task<> Activate() override;

  std::string GetString(std::string_view key) const override;
  std::vector<std::string> Keys() const override;

 private:
  LocalBackend& _backend;
  Preferences& _preferences;
  std::optional<Values> _fetched;
  Values _activated;
};

}  // namespace zv
