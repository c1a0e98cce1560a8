/*
 * Answers questions about the signed-in user from what FirebaseService reports at the moment of
 * the call. Nothing is cached here, and with no user both connection checks are false.
 */
#include "playerdata/auth/player_auth_service.h"

#include <algorithm>

#include "playerdata/cloud/firebase_service.h"

namespace zv {

std::string PlayerAuthService::GetPlayerId() { return FirebaseService::GetPlayerId(); }

std::string PlayerAuthService::GetProviderId(AuthBinding binding) {
  switch (binding) {
    case AuthBinding::google_play_game:
      return kPlayGamesProviderId;
    case AuthBinding::apple:
      return kAppleProviderId;
    case AuthBinding::google:
      return kGoogleProviderId;
  }
  return NameOf(binding);
}

bool PlayerAuthService::IsAccountConnected(AuthBinding binding) {
  const std::optional<CloudUser> user = FirebaseService::GetFirebaseUser();
  // Matches by substring, not by equality, which is how one provider's id can also satisfy the
  // check for another whose id it contains.
  const auto isOfBinding = [wanted = GetProviderId(binding)](const std::string& id) { return id.contains(wanted); };
  return user && std::ranges::any_of(user->ProviderIds, isOfBinding);
}

bool PlayerAuthService::IsAccountConnectedToAnyProvider() {
  const std::optional<CloudUser> user = FirebaseService::GetFirebaseUser();
  // A guest is signed in but anonymous, and so does not count as connected.
  return user && !user->IsAnonymous();
}

}  // namespace zv
