/*
 * Answers "/location/get" with a country settled at registration, provided that the request is
 * signed with the same version and key as in the settings.
 */
#include "platform/local/location_routes.h"

#include "engine/crypto/crypto.h"
#include "engine/serial/json.h"
#include "engine/values/text.h"
#include "platform/local/local_backend.h"
#include "platform/settings.h"

namespace zv {

namespace {

constexpr char kDefaultCountry[] = "US";

bool IsSigned(const WebRequest& request, const SignedServiceSettings& settings) {
  const std::optional<int64_t> created = ParseLong(request.Header("created_time").value_or(""));
  // A missing or unreadable time refuses the request, as does another version.
  if (!created || request.Header("api_version") != std::to_string(settings.ApiVersion)) return false;
  // Time and version are added as numbers before the key is appended: 1000, version 2 and the key
  // "k" give "1002k".
  const std::string signedText = fmt::format("{}{}", *created + settings.ApiVersion, settings.SecretKey);
  return request.Header("hash") == ToHex(Digest(DigestKind::Sha256, AsBytes(signedText)));
}

}  // namespace

void AddLocationRoutes(LocalBackend& backend, const SignedServiceSettings& settings, std::string localeCountry) {
  const std::string country = localeCountry.empty() ? kDefaultCountry : std::move(localeCountry);
  // The route holds copies of the settings and the country, so the arguments need not outlive this
  // call.
  backend.AddRoute(OutsideService::Location, "/location/get", [settings, country](const WebRequest& request) {
    if (!IsSigned(request, settings)) return WebResponse{.status = kHttpUnauthorized};
    return WebResponse{.status = kHttpOk, .body = WriteJson(Value::Object({{"3", country}}))};
  });
}

}  // namespace zv
