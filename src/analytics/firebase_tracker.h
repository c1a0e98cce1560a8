#pragma once

#include <string_view>

namespace zv {

/// The game's analytics events and user properties.
// TODO(analytics): send these, and add the other events.
class FirebaseTracker {
 public:
  static void LogPopupShow(std::string_view /*levelTracking*/, std::string_view /*popupName*/,
                           std::string_view /*source*/ = {}) {}
  static void LogPopupInteract(std::string_view /*levelTracking*/, std::string_view /*popupName*/,
                               std::string_view /*action*/) {}
  static void LogButtonClick(std::string_view /*category*/, std::string_view /*name*/,
                             std::string_view /*detail*/ = {}) {}
  static void SetPreFetchUserProperties() {}
  static void FirstSetUserProperties() {}
};

}  // namespace zv
