#include "core/config/third_party_config.h"

#include "platform/platform.h"
#include "platform/settings.h"

namespace zv {

void ThirdPartyConfig::OnLoaded() {
  const Settings& settings = Platform::Get().GetSettings();
  googleWebClientId = settings.SignInClientId;
  appsFlyerDevKey = settings.AttributionKey;
  apiConfig = {.url = settings.Location.Host,
               .apiPort = settings.Location.Port,
               .apiVersion = settings.Location.ApiVersion,
               .apiSecretKey = settings.Location.SecretKey};
}

}  // namespace zv
