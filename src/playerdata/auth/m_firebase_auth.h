#pragma once

#include <optional>
#include <string>

#include "core/result/result_code.h"
#include "platform/cloud/cloud_auth.h"

namespace zv {

/// The game's sign-in flows. Every failure is logged and becomes a result code.
class MFirebaseAuth : public Tracked {
 public:
  MFirebaseAuth(CloudAuth& auth, AccountPicker& picker);

  std::optional<CloudUser> CurrentUser() const { return _auth.CurrentUser(); }

  Task<ResultCode> LoginGuest();
  /// LOGIN_GOOGLE_FAILED when no account was picked, BINDING_GOOGLE_FAILED when it could be neither linked nor signed
  /// in to.
  Task<ResultCode> LoginGoogle(std::string webClientId);
  Task<ResultCode> UnbindingGoogleAccount();
  /// Does nothing when nobody is signed in.
  Task<> DeleteAccount();
  ResultCode SignOut();

  /// The logic code whose text explains a refusal.
  static int ToLogicCode(const AuthError& error) {
    return LogicCode::BINDING_GOOGLE_FAILED + static_cast<int>(error.GetCode());
  }

 private:
  /// The account the player picks in the sign-in dialog; none when it was cancelled or failed.
  Task<std::optional<Credential>> SignInGoogle(std::string webClientId);
  /// Adds the identity to the current user, who keeps the player id. The user, or none when that failed.
  Task<std::optional<CloudUser>> BindingWithFirebase(Credential credential);
  /// Signs in to the account that already owns the identity, which changes the player id.
  Task<std::optional<CloudUser>> LoginWithFirebase(Credential credential);

  Task<bool> Attempt(Task<> step);
  void FollowUser();

  CloudAuth& _auth;
  AccountPicker& _picker;
  /// Of the user that was last announced.
  std::string _userId;
};

}  // namespace zv
