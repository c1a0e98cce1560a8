#pragma once

#include <optional>
#include <string_view>

#include "core/types/ad_placement.h"
#include "engine/base/signal.h"

namespace zv {

/// The ways back to the start of the current level.
class RestartFlow {
 public:
  /// The replay button. It asks first once the player has acted, and offers more hearts before taking the last.
  static void Ask(Action onClosePopup);
  /// Loads the level again, after an interstitial when one is named.
  static void RestartLevel(std::optional<InterstitialAdPlacement> ad);
};

/// Reports a button of the level's popups.
void LogLevelButton(std::string_view name);

}  // namespace zv
