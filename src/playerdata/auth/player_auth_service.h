#pragma once

#include <string>

#include "engine/values/enum.h"

namespace zv {

/// The providers that an account can be linked to.
ZV_ENUM(AuthBinding, google_play_game, apple, google);

/// Questions about the signed-in user.
class PlayerAuthService {
 public:
  /// Empty when nobody is signed in.
  static std::string GetPlayerId();
  static std::string GetProviderId(AuthBinding binding);
  /// A link to `google_play_game` also counts as one to `google`.
  static bool IsAccountConnected(AuthBinding binding);
  static bool IsAccountConnectedToAnyProvider();
};

}  // namespace zv
