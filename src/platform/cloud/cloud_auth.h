#pragma once

#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "engine/task/task.h"
#include "platform/cloud/cloud_user.h"
#include "platform/outside_world.h"

namespace zv {

/// The back end refuses a sign-in operation.
class AuthError : public ServiceError {
 public:
  enum class Code {
    InvalidCredential = 4,
    CredentialAlreadyInUse = 10,
    ProviderAlreadyLinked = 15,
    NoSuchProvider = 16,
    NoSignedInUser = 24
  };

  AuthError(Code code, const std::string& message) : ServiceError(message), _code(code) {}
  Code GetCode() const { return _code; }

 private:
  Code _code;
};

/// Proof of who somebody is at a sign-in provider. The token is a secret.
struct Credential {
  std::string ProviderId;
  std::string IdToken;
};

/// Signs in to the cloud back end; the user stays signed in across restarts. Every task throws `ServiceError` when the
/// back end cannot be reached or refuses, and then changes nothing.
class CloudAuth {
 public:
  virtual ~CloudAuth() = default;

  virtual std::optional<CloudUser> CurrentUser() const = 0;
  /// Told whenever the current user may have changed: a sign-in, a sign-out, an account ended.
  Signal<> StateChanged;
  virtual Task<> SignInAnonymously() = 0;
  /// Adds the identity to the current user. Refused when a user owns it already.
  virtual Task<> Link(Credential credential) = 0;
  /// Switches to the user that owns the identity, or to a new one.
  virtual Task<> SignIn(Credential credential) = 0;
  /// Frees the current user's identity at that provider.
  virtual Task<> Unlink(std::string providerId) = 0;
  /// Ends the current user's account, and with it the sign-in. Its documents stay.
  virtual Task<> DeleteUser() = 0;
  virtual void SignOut() = 0;
};

/// The sign-in provider's own dialog.
class AccountPicker {
 public:
  virtual ~AccountPicker() = default;

  /// Asks the player for an account. Throws `ServiceError` when that fails or the player cancels.
  virtual Task<Credential> Pick(std::string clientId) = 0;
};

}  // namespace zv
