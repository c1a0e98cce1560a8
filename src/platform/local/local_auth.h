#pragma once

#include "platform/cloud/cloud_auth.h"

namespace zv {

class LocalBackend;
class Preferences;

/// Sign-in against the local back end, which keeps the identities and who owns each. The device remembers its user, so
/// that it stays signed in while offline.
class LocalAuth final : public CloudAuth {
 public:
  /// The provider's accounts, each {"name", "email"}. A document's id serves as its token.
  static constexpr char kIdentities[] = "identities";

  LocalAuth(LocalBackend& backend, Preferences& preferences);

  std::optional<CloudUser> CurrentUser() const override { return _user; }
  Task<> SignInAnonymously() override;
  Task<> Link(Credential credential) override;
  Task<> SignIn(Credential credential) override;
  Task<> Unlink(std::string providerId) override;
  Task<> DeleteUser() override;
  void SignOut() override { SetUser(std::nullopt); }

 private:
  CloudUser RequireUser() const;
  void ReleaseIdentities(const CloudUser& owner);
  /// The user that owns the identity; that is `claimant`, now linked to it, when nobody did.
  CloudUser Claim(const Credential& credential, CloudUser claimant);
  void SetUser(std::optional<CloudUser> user);

  LocalBackend& _backend;
  Preferences& _preferences;
  std::optional<CloudUser> _user;
};

}  // namespace zv
