#pragma once

#include <string>
#include <vector>

#include "engine/serial/field.h"

namespace zv {

inline constexpr char kGoogleProviderId[] = "google.com";
inline constexpr char kPlayGamesProviderId[] = "playgames.google.com";
inline constexpr char kAppleProviderId[] = "apple.com";

/// An account at the cloud back end.
struct CloudUser {
  std::string Id;
  std::string Email;
  /// The sign-in providers that it is linked to.
  std::vector<std::string> ProviderIds;

  bool IsAnonymous() const { return ProviderIds.empty(); }

  static constexpr auto Fields = std::tuple{Field{"id", &CloudUser::Id}, Field{"email", &CloudUser::Email},
                                            Field{"providerIds", &CloudUser::ProviderIds}};
};

}  // namespace zv
