#pragma once

namespace zv {

/// Which rules on consent hold where the player is.
enum class ConsentGeography { Unknown, Gdpr, Other };

/// What the ad network reports once it has started.
struct AdsSdkConfiguration {
  ConsentGeography consentGeography = ConsentGeography::Unknown;
};

}  // namespace zv
