/*
 * Completes the loaded record with the values that its field table leaves out.
 */
#include "core/config/third_party_config.h"

#include <fmt/format.h>

#include "platform/platform.h"
#include "platform/settings.h"

namespace zv {

void ThirdPartyConfig::OnLoaded() {
  const Settings& settings = Platform::Get().GetSettings();
  googleWebClientId = settings.SignInClientId;
  appsFlyerDevKey = settings.AttributionKey;
  const SignedServiceSettings& location = settings.Location;
  // Host "h" with port 80 gives "h:80"; port 0 leaves "h" alone, and an empty host stays empty
  // whatever the port.
  apiConfig = {.url = location.Port == 0 || location.Host.empty() ? location.Host
                                                                  : fmt::format("{}:{}", location.Host, location.Port),
               .apiVersion = location.ApiVersion,
               .apiSecretKey = location.SecretKey};
}

}  // namespace zv
