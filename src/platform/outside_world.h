#pragma once

#include <set>
#include <stdexcept>
#include <string_view>

#include "engine/values/enum.h"

namespace zv {

/// Everything outside that can fail on its own.
ZV_ENUM(OutsideService, Time, Connectivity, Location, GiftCode, ConversionReport, PurchaseReport, SignIn, Documents,
        RemoteConfig, Leaderboard, Schedule, Store, Ads, Attribution, Review, Haptics);

/// An outside service could not be reached, or refused.
class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The switches with which tests cut the network or make a service fail. They hold for real servers and for the local
/// stand-ins alike, and last for one run.
class OutsideWorld {
 public:
  bool IsOffline() const { return _offline; }
  void SetOffline(bool offline) { _offline = offline; }

  void SetFailing(OutsideService service, bool failing);
  /// By name, as in "remote_config"; "cloud" and "web" stand for all of their services. Throws
  /// `std::invalid_argument`, listing the names, for an unknown one.
  void SetFailing(std::string_view name, bool failing);

  /// It has been told to fail, online or not.
  bool IsFailing(OutsideService service) const { return _failing.contains(service); }
  /// The device is online and the service has not been told to fail.
  bool IsAvailable(OutsideService service) const { return !_offline && !_failing.contains(service); }
  /// Throws `ServiceError` unless the service is available.
  void Require(OutsideService service) const;

 private:
  bool _offline = false;
  std::set<OutsideService> _failing;
};

}  // namespace zv
