/*
 * Keeps the set of services told to fail, next to one offline switch that overrules them all.
 * ServicesNamed turns a typed name into services for SetFailing, and Require turns the resulting
 * state into a ServiceError.
 */
#include "platform/outside_world.h"

#include <vector>

#include "engine/values/text.h"

namespace zv {
namespace {

std::vector<OutsideService> ServicesNamed(std::string_view name) {
  using enum OutsideService;
  // The two group names must match exactly, while a single service's name may vary in case,
  // underscores and hyphens: "remote_config" becomes "remoteconfig", which matches RemoteConfig.
  if (name == "cloud") return {SignIn, Documents, RemoteConfig, Leaderboard, Schedule};
  if (name == "web") return {Time, Connectivity, Location, GiftCode, ConversionReport, PurchaseReport};
  const std::string letters = ReplaceAll(ReplaceAll(name, "_", ""), "-", "");
  for (const OutsideService service : EnumValues<OutsideService>()) {
    if (EqualsIgnoreCase(letters, NameOf(service))) return {service};
  }
  throw std::invalid_argument(fmt::format("there is no service \"{}\"; the names are cloud, web, {}", name,
                                          ToLower(Join(EnumValues<OutsideService>(), ", "))));
}

}  // namespace

void OutsideWorld::SetFailing(OutsideService service, bool failing) {
  if (failing) {
    _failing.insert(service);
  } else {
    _failing.erase(service);
  }
}

void OutsideWorld::SetFailing(std::string_view name, bool failing) {
  // The name is resolved before the first switch moves, so an unknown one changes nothing.
  for (const OutsideService service : ServicesNamed(name)) SetFailing(service, failing);
}

void OutsideWorld::Require(OutsideService service) const {
  // When both reasons hold, being offline is the one reported.
  if (_offline) throw ServiceError("The device is offline");
  if (_failing.contains(service)) throw ServiceError(fmt::format("The {} service is unavailable", service));
}

}  // namespace zv
