#pragma once

#include <string>

namespace zv {

/// A base for remote records that are tied to an app version.
struct BaseRemoteConfig {
  /// "a.b.c": the record holds for an app of this version or older. Empty: for every version.
  std::string versionConfig;

  virtual ~BaseRemoteConfig() = default;
  virtual bool IsNull() const { return false; }
  /// False too when the version is not three numbers: a record for no known version applies to none.
  bool IsValidVersion() const;
};

}  // namespace zv
