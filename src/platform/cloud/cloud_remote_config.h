#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/task/task.h"
#include "engine/values/enum.h"

namespace zv {

ZV_ENUM(FetchStatus, Success, Failure, Pending);

struct RemoteConfigSettings {
  int fetchTimeoutMilliseconds = 0;
  /// A fetch sooner than this after the last one is answered from the cache.
  int minimumFetchIntervalMilliseconds = 0;
};

/// Texts under keys, set by the game's operators. Fetched values can be read once they have been activated, and from
/// then on in later runs too.
class CloudRemoteConfig {
 public:
  virtual ~CloudRemoteConfig() = default;

  virtual Task<> SetSettings(RemoteConfigSettings settings) = 0;
  virtual Task<FetchStatus> Fetch() = 0;
  virtual Task<> Activate() = 0;

  /// Empty for an unknown key.
  virtual std::string GetString(std::string_view key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace zv
