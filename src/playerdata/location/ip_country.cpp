/*
 * Finds the player's country through the location service and keeps its code in the device's
 * preferences. FetchIfNeeded asks only while Code still gives the fallback; it sends a signed
 * request and lets StoreAnswer write the code if it is valid. Exceptions on the way are logged,
 * which leaves the country unknown and a later call free to ask again.
 */
#include "playerdata/location/ip_country.h"

#include "core/config/config_service.h"
#include "core/config/country_code_config.h"
#include "core/config/third_party_config.h"
#include "core/log/log_helper.h"
#include "core/time/time_service.h"
#include "engine/serial/json.h"
#include "engine/values/text.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/web/web_client.h"
#include "playerdata/toolkit/hash_service.h"
#include "remoteconfig/device_country.h"

namespace zv {

namespace {

struct LocationData {
  std::string CountryCode;

  // The answer carries the code under the key "3", which has to stay as it is whatever the member
  // is called.
  static constexpr auto Fields = std::tuple{Field{"3", &LocationData::CountryCode}};
};

void PrepareHeader(WebRequest& request, const APIConfig& api) {
  // Read once, so that the header and the hash below carry the same second.
  const int64_t createdTime = TimeService::CurrentTime().UnixSeconds();
  // The time and the version are added as numbers before the key is appended: 1700000000 and
  // version 2 give 1700000002 followed by the key.
  request.headers = {{"api_version", std::to_string(api.apiVersion)},
                     {"created_time", std::to_string(createdTime)},
                     {"hash", HashService::Hash(std::to_string(createdTime + api.apiVersion) + api.apiSecretKey)}};
}

WebRequest CreateRequest(const APIConfig& api) {
  WebRequest request{.service = OutsideService::Location,
                     .address = WebAddress("https", api.url),
                     .path = "/location/get",
                     .timeoutSeconds = IpCountry::TIME_OUT};
  PrepareHeader(request, api);
  return request;
}

void StoreAnswer(const std::string& body) {
  LogHelper::LogFormat("[IpCountry] response={}", body);
  // Normalised before the check, so that " vn " is accepted and stored as VN.
  const std::string code = ToUpper(Trim(FromJson<LocationData>(body).CountryCode));
  // An invalid code is not stored, since a stored one would end the asking for good.
  if (!DeviceCountry::IsValidCode(code))
    return LogHelper::LogWarningFormat("[IpCountry] Invalid country code '{}'", code);
  Preferences& prefs = Platform::Get().Prefs();
  prefs.SetString(IpCountry::COUNTRY_CODE_PREF, code);
  prefs.Save();
}

}  // namespace

// The fallback is what a device gets that has no stored code, and IsUnknown compares against it.
std::string IpCountry::Code() { return Platform::Get().Prefs().GetString(COUNTRY_CODE_PREF, FALLBACK_COUNTRY_CODE); }

std::string IpCountry::Alpha3() { return ConfigService::Get<CountryCodeConfig>().GetAlpha3(Code()); }

Task<> IpCountry::FetchIfNeeded() {
  if (!IsUnknown()) co_return;
  try {
    const WebRequest request = CreateRequest(ConfigService::Get<ThirdPartyConfig>().apiConfig);
    const WebResponse response = co_await Platform::Get().Web().Send(request);
    // Turned into an exception so that a missing response ends in the same log as an unreadable
    // one, and StoreAnswer is not reached.
    if (response.status == 0) throw ServiceError(response.error);
    StoreAnswer(response.body);
  } catch (const std::exception& error) {
    LogHelper::LogException(error);
  }
}

}  // namespace zv
