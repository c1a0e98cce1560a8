#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/result/result_code.h"
#include "engine/task/task.h"
#include "platform/cloud/cloud_documents.h"
#include "platform/cloud/cloud_user.h"
#include "remoteconfig/force_update_data.h"

namespace zv {

class CloudFunctions;

/// The game's one way to its cloud back end. Start-up calls `InitializeCore`, `InitializeRemoteConfig` and
/// `Initialize`, in that order. Before the last, nobody counts as signed in, and documents and sign-ins throw.
class FirebaseService {
 public:
  /// What the folders above hand the facade as the game is put together: the analytics queue that the core's start
  /// makes, and the modal that a required update opens.
  struct Hooks {
    std::function<void()> createAnalyticsQueue;
    std::function<void(const ForceUpdateData&)> openForceUpdate;
  };
  static void SetHooks(Hooks hooks);

  /// Ends by making the analytics queue, which outlives every scene.
  static Task<> InitializeCore();
  static Task<> Initialize();

  /// A failure is logged, and leaves the game with its packaged configuration.
  static Task<> InitializeRemoteConfig();
  /// True, with the force-update modal opened, when a newer version of the app is required.
  static bool CheckForceUpdate();
  static void ReapplyCampaignRemoteConfig();

  static DocumentReference GetDocument(std::string_view collection, std::string_view id);
  static CloudFunctions& GetFunctions();

  /// Empty when nobody is signed in.
  static std::string GetPlayerId();
  static std::string GetEmail();
  static std::optional<CloudUser> GetFirebaseUser();

  /// Signs in anonymously, unless somebody is signed in already.
  static Task<ResultCode> LoginGuest();
  /// Links the account that the player picks to the current user. When another user owns it, signs in as that one
  /// instead, and the player id changes.
  static Task<ResultCode> LoginGoogle();
  /// Not on offer: always FAILED.
  static Task<ResultCode> LoginApple();
  /// `LoginGoogle`, after making sure that there is a user to link to.
  static Task<ResultCode> Binding();
  static ResultCode SignOut();
  /// Ends the account at the back end, and leaves the saved records alone. A failure is only logged.
  static Task<> DeleteAuthenticationAccount();
};

}  // namespace zv
