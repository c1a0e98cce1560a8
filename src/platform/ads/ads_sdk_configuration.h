#pragma once

#include <string>

#include "engine/values/enum.h"

namespace zv {

/// Which rules on consent hold where the player is.
ZV_ENUM(ConsentGeography, Unknown, Gdpr, Other);

/// What the ad network reports once it has started.
struct AdsSdkConfiguration {
  ConsentGeography consentGeography = ConsentGeography::Unknown;
  std::string countryCode;
};

}  // namespace zv
