/*
 * Puts the cloud back end behind static functions that share three process-wide values: the
 * dependency status, the auth object and the hooks. InitializeCore finds the status, which
 * Initialize reads before it creates the auth object. Until that object exists, user queries
 * answer with nothing, while whatever goes through RequireInitialized throws. Exceptions from
 * setting up auth or remote config are logged here and not passed on.
 */
#include "playerdata/cloud/firebase_service.h"

#include "core/config/config_service.h"
#include "core/config/third_party_config.h"
#include "core/log/log_helper.h"
#include "engine/base/process_state.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/cloud/cloud.h"
#include "platform/platform.h"
#include "playerdata/auth/m_firebase_auth.h"
#include "remoteconfig/m_firebase_remote_config.h"

namespace zv {

namespace {

const Owned<DependencyStatus> s_status{DependencyStatus::UnavailableInvalid};
// Empty until Initialize has created the object, so its presence is the test for being
// initialised.
const Owned<std::optional<MFirebaseAuth>> s_firebaseAuth;
const Owned<FirebaseService::Hooks> s_hooks;

Cloud& GetCloud() { return Platform::Get().GetCloud(); }

void RequireInitialized() {
  if (!s_firebaseAuth) throw std::logic_error("the cloud back end has not been initialised");
}

MFirebaseAuth& Auth() {
  RequireInitialized();
  // The first star reaches the optional inside its holder, the second the auth object inside the
  // optional.
  return **s_firebaseAuth;
}

void HandOverPushToken(std::string_view token) { Platform::Get().Attribution().SetUninstallToken(token); }

}  // namespace

Task<> FirebaseService::InitializeCore() {
  s_status = co_await GetCloud().CheckDependencies();
  // An unresolved dependency does not end the start: it is logged, and the analytics queue is
  // still made.
  if (s_status != DependencyStatus::Available) {
    LogHelper::LogErrorFormat("[FIREBASE CORE] Could not resolve all Firebase dependencies: {0}", *s_status);
  }
  LogHelper::Log("[FIREBASE CORE] Initialize done");
  LogHelper::Log("[FIREBASE] OnFirebaseInitialized");
  // SetHooks has to run before this point for the queue to be made, because an unset hook is
  // skipped silently.
  if (s_hooks->createAnalyticsQueue) s_hooks->createAnalyticsQueue();
}

void FirebaseService::SetHooks(Hooks hooks) { s_hooks = std::move(hooks); }

Task<> FirebaseService::Initialize() {
  // Relies on the status that InitializeCore stored. With any other status no push token is
  // subscribed to, but auth is still set up below.
  if (s_status == DependencyStatus::Available) {
    GetCloud().SubscribePushToken(&HandOverPushToken);
    LogHelper::LogFormat("[FIREBASE CORE] Firebase dependencies resolved: {0}", *s_status);
  }
  try {
    // If this throws, the optional is left empty, and later calls behave as they do before
    // initialisation.
    s_firebaseAuth->emplace(GetCloud().Auth(), GetCloud().Accounts());
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("[FIREBASE AUTH] Initialize failed: {}", error.what());
  }
  return {};
}

Task<> FirebaseService::InitializeRemoteConfig() {
  try {
    co_await MFirebaseRemoteConfig::Initialize();
  } catch (const std::exception& error) {
    LogHelper::LogErrorFormat("[FIREBASE REMOTE CONFIG] Initialize failed: {}", error.what());
  }
}

bool FirebaseService::CheckForceUpdate() {
  const std::optional<ForceUpdateData> update = MFirebaseRemoteConfig::CheckForceUpdate();
  if (!update) return false;
  // Without a hook no modal opens, but the answer is still true.
  if (s_hooks->openForceUpdate) s_hooks->openForceUpdate(*update);
  return true;
}

void FirebaseService::ReapplyCampaignRemoteConfig() { MFirebaseRemoteConfig::ReapplyCampaign(); }

DocumentReference FirebaseService::GetDocument(std::string_view collection, std::string_view id) {
  // The reference below does not use the auth object; the check is here so that documents are
  // refused before Initialize, as sign-ins are.
  RequireInitialized();
  return {GetCloud().Documents(), {std::string(collection), std::string(id)}};
}

CloudFunctions& FirebaseService::GetFunctions() { return GetCloud().Functions(); }

// With no user, a default-constructed CloudUser takes its place and supplies the empty id.
std::string FirebaseService::GetPlayerId() { return GetFirebaseUser().value_or(CloudUser{}).Id; }

std::string FirebaseService::GetEmail() { return GetFirebaseUser().value_or(CloudUser{}).Email; }

std::optional<CloudUser> FirebaseService::GetFirebaseUser() {
  return s_firebaseAuth ? (*s_firebaseAuth)->CurrentUser() : std::nullopt;
}

// Not a coroutine, so before Initialize it throws at the call itself and not when the task is
// awaited.
Task<ResultCode> FirebaseService::LoginGuest() { return Auth().LoginGuest(); }

Task<ResultCode> FirebaseService::LoginGoogle() {
  return Auth().LoginGoogle(ConfigService::Get<ThirdPartyConfig>().googleWebClientId);
}

Task<ResultCode> FirebaseService::LoginApple() { co_return ResultCode{LogicCode::FAILED}; }

Task<ResultCode> FirebaseService::Binding() {
  // The result of this step is not looked at; the Google step alone decides what the caller gets.
  co_await LoginGuest();
  co_return co_await LoginGoogle();
}

ResultCode FirebaseService::SignOut() { return Auth().SignOut(); }

Task<> FirebaseService::DeleteAuthenticationAccount() {
  // Before `Initialize` nobody can be signed in, so there is nothing to delete.
  if (s_firebaseAuth) co_await (*s_firebaseAuth)->DeleteAccount();
}

}  // namespace zv
