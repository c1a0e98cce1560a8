#pragma once

#include <string_view>

namespace zv {

struct AdsSdkConfiguration;

/// Measures and reports the consent step of the ad network's start.
class ConsentTracker {
 public:
  static constexpr std::string_view ATT_NOT_APPLICABLE = "not_applicable";

  static void OnInitStart(bool isFirstOpen);
  /// `config` may be null.
  static void OnInitialized(const AdsSdkConfiguration* config, bool isFirstOpen);
};

}  // namespace zv
