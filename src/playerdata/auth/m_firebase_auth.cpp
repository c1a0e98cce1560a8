/*
 * Runs the sign-in flows on top of the cloud authentication and the account picker. The
 * asynchronous steps go through Attempt, which turns an exception into a logged false, and the
 * flows map that to a result code. Separately, FollowUser listens for state changes and announces
 * a user only when the id differs from the last one.
 */
#include "playerdata/auth/m_firebase_auth.h"

#include "core/log/log_helper.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/platform.h"

namespace zv {

MFirebaseAuth::MFirebaseAuth(CloudAuth& auth, AccountPicker& picker) : _auth(auth), _picker(picker) {
  _auth.StateChanged.Connect(this, &MFirebaseAuth::FollowUser);
  // Called once by hand, so that a user who is already signed in is announced too.
  FollowUser();
  LogHelper::Log("[FIREBASE AUTH] Initialize done");
}

Task<ResultCode> MFirebaseAuth::LoginGuest() {
  // Whoever is signed in already, guest or not, is kept, and no new anonymous account is made.
  if (CurrentUser() || co_await Attempt(_auth.SignInAnonymously())) co_return ResultCode{};
  co_return ResultCode{LogicCode::FAILED};
}

Task<ResultCode> MFirebaseAuth::LoginGoogle(std::string webClientId) {
  const std::optional<Credential> credential = co_await SignInGoogle(std::move(webClientId));
  if (!credential) co_return ResultCode{LogicCode::LOGIN_GOOGLE_FAILED};

  // Linking comes first, because it keeps the player id.
  if (co_await BindingWithFirebase(*credential)) co_return ResultCode{};
  // Reached only when linking failed. The credential was passed by value above, so it is still
  // whole for this second use.
  if (co_await LoginWithFirebase(*credential)) co_return ResultCode{};
  co_return ResultCode{LogicCode::BINDING_GOOGLE_FAILED};
}

Task<std::optional<Credential>> MFirebaseAuth::SignInGoogle(std::string webClientId) {
  // The task is kept in a variable because Attempt tells only whether it succeeded; the credential
  // is read from it afterwards.
  const Task<Credential> picking = _picker.Pick(std::move(webClientId));
  if (!co_await Attempt(picking)) co_return std::nullopt;
  co_return picking.Result();
}

Task<std::optional<CloudUser>> MFirebaseAuth::BindingWithFirebase(Credential credential) {
  if (!co_await Attempt(_auth.Link(std::move(credential)))) co_return std::nullopt;
  co_return CurrentUser();
}

Task<std::optional<CloudUser>> MFirebaseAuth::LoginWithFirebase(Credential credential) {
  if (!co_await Attempt(_auth.SignIn(std::move(credential)))) co_return std::nullopt;
  co_return CurrentUser();
}

Task<ResultCode> MFirebaseAuth::UnbindingGoogleAccount() {
  if (co_await Attempt(_auth.Unlink(kGoogleProviderId))) co_return ResultCode{};
  co_return ResultCode{LogicCode::FAILED};
}

Task<> MFirebaseAuth::DeleteAccount() {
  // A failed deletion is logged and otherwise not reported to the caller.
  if (CurrentUser()) co_await Attempt(_auth.DeleteUser());
}

ResultCode MFirebaseAuth::SignOut() {
  // This call is not a task, so it cannot go through Attempt and catches for itself.
  try {
    _auth.SignOut();
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("SIGN OUT EXCEPTION: {}", error.what());
    return {LogicCode::FAILED};
  }
  return {};
}

Task<bool> MFirebaseAuth::Attempt(Task<> step) {
  try {
    co_await step;
  } catch (const std::exception& error) {
    LogHelper::LogException(error);
  }
  // The catch block falls through to here, and the step itself still knows whether it failed.
  co_return !step.HasFailed();
}

void MFirebaseAuth::FollowUser() {
  // No user gives an empty id, so signing out is a change like any other: from "a" to "" logs "a"
  // as signed out, and from "a" to "b" logs only the sign-in of "b".
  const std::string previous = std::exchange(_userId, CurrentUser().value_or(CloudUser{}).Id);
  if (_userId == previous) return;
  if (_userId.empty()) return LogHelper::LogFormat("[FIREBASE AUTH] Signed out ID = {}", previous);
  LogHelper::LogFormat("[FIREBASE AUTH] Signed in ID = {}", _userId);
  Platform::Get().Analytics().SetUserId(_userId);
}

}  // namespace zv
