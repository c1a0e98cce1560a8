#pragma once

#include <string>
#include <string_view>

#include "engine/serial/field.h"

namespace zv {

/// Where the location service is, and how its requests are signed.
struct APIConfig {
  /// A host, with its port when the settings give one; empty when the local back end answers.
  std::string url;
  /// A number: the requests' signature adds it to their time.
  int apiVersion = 0;
  std::string apiSecretKey;
};

/// The keys and endpoints of outside services. The asset holds only what is public; the secrets and addresses come
/// from the platform's settings as it loads.
struct ThirdPartyConfig {
  static constexpr std::string_view kAssetKey = "Config.ThirdPartyConfig";

  std::string googleWebClientId;
  std::string appsFlyerDevKey;
  std::string appsFlyerIosKey;
  std::string googlePublicKey;
  APIConfig apiConfig;

  void OnLoaded();

  static constexpr auto Fields = std::tuple{Field{"appsFlyerIosKey", &ThirdPartyConfig::appsFlyerIosKey},
                                            Field{"googlePublicKey", &ThirdPartyConfig::googlePublicKey}};
};

}  // namespace zv
