/*
 * Keeps the signed-in user in memory and in the preferences, and the ownership of identities in
 * the document store. Each task waits for Reach before it reads or changes anything. Claim decides
 * who owns an identity, and SetUser stores the outcome and tells the listeners.
 */
#include "platform/local/local_auth.h"

#include "engine/base/log.h"
#include "engine/crypto/crypto.h"
#include "engine/serial/json.h"
#include "platform/local/local_backend.h"
#include "platform/preferences.h"

namespace zv {

namespace {

constexpr char kUserPreference[] = "cloud_user";
constexpr char kIdentityOwners[] = "identity_owners";
constexpr size_t kUserIdBytes = 14;

CloudUser NewUser() { return {.Id = ToHex(SecureRandomBytes(kUserIdBytes))}; }

}  // namespace

LocalAuth::LocalAuth(LocalBackend& backend, Preferences& preferences) : _backend(backend), _preferences(preferences) {
  try {
    // With nothing saved, the default "null" reads as nobody signed in. Damaged text is logged and
    // does not stop the construction.
    _user = FromJson<std::optional<CloudUser>>(preferences.GetString(kUserPreference, "null"));
  } catch (const SerialError& error) {
    Log::Error(fmt::format("The saved sign-in is damaged: {}", error.what()));
  }
}

Task<> LocalAuth::SignInAnonymously() {
  co_await _backend.Reach(OutsideService::SignIn);
  SetUser(NewUser());
}

Task<> LocalAuth::Link(Credential credential) {
  co_await _backend.Reach(OutsideService::SignIn);
  const CloudUser user = RequireUser();
  if (std::ranges::count(user.ProviderIds, credential.ProviderId) > 0) {
    throw AuthError(AuthError::Code::ProviderAlreadyLinked, "the user is linked to that provider already");
  }
  const CloudUser owner = Claim(credential, user);
  // Claim returns the earlier owner when there is one, so a differing id means that the identity
  // was taken and nothing was written.
  if (owner.Id != user.Id) {
    throw AuthError(AuthError::Code::CredentialAlreadyInUse, "the identity belongs to another user");
  }
  SetUser(owner);
}

Task<> LocalAuth::SignIn(Credential credential) {
  co_await _backend.Reach(OutsideService::SignIn);
  // The fresh user is kept only when nobody owns the identity yet; otherwise the earlier owner
  // comes back and the new id is dropped.
  SetUser(Claim(credential, NewUser()));
}

Task<> LocalAuth::Unlink(std::string providerId) {
  co_await _backend.Reach(OutsideService::SignIn);
  CloudUser user = RequireUser();
  if (std::erase(user.ProviderIds, providerId) == 0) {
    throw AuthError(AuthError::Code::NoSuchProvider, "the user is not linked to that provider");
  }
  // All of this back end's identities are of one provider.
  ReleaseIdentities(user);
  // Only the id survives: without providers the user counts as anonymous again.
  SetUser(CloudUser{.Id = user.Id});
}

Task<> LocalAuth::DeleteUser() {
  co_await _backend.Reach(OutsideService::SignIn);
  ReleaseIdentities(RequireUser());
  SignOut();
}

CloudUser LocalAuth::RequireUser() const {
  if (!_user) throw AuthError(AuthError::Code::NoSignedInUser, "nobody is signed in");
  return *_user;
}

void LocalAuth::ReleaseIdentities(const CloudUser& owner) {
  DocumentStore& store = _backend.Documents();
  // List returns its own copy of the rows, so they can be deleted from the store while looping.
  for (const auto& [identity, user] : store.List(kIdentityOwners)) {
    if (FromValue<CloudUser>(user).Id == owner.Id) store.Delete(kIdentityOwners, identity);
  }
}

CloudUser LocalAuth::Claim(const Credential& credential, CloudUser claimant) {
  DocumentStore& store = _backend.Documents();
  const std::optional<Value> identity = store.Get(kIdentities, credential.IdToken);
  if (!identity) throw AuthError(AuthError::Code::InvalidCredential, "the credential is not valid");

  // The look-up and the write belong together, or two processes could both claim one identity. The
  // early return leaves only the lambda, and the read below then yields the earlier owner.
  store.Atomically([&] {
    if (store.Get(kIdentityOwners, credential.IdToken)) return;
    claimant.Email = (*identity)["email"].AsText();
    claimant.ProviderIds.push_back(credential.ProviderId);
    store.Put(kIdentityOwners, credential.IdToken, ToValue(claimant));
  });
  return FromValue<CloudUser>(store.Get(kIdentityOwners, credential.IdToken).value());
}

void LocalAuth::SetUser(std::optional<CloudUser> user) {
  _user = std::move(user);
  _preferences.SetString(kUserPreference, ToJson(_user));
  // Saved before the signal, so that listeners find the new user in place already.
  _preferences.Save();
  StateChanged.Emit();
}

}  // namespace zv
