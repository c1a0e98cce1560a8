#pragma once

#include <string>
#include <string_view>

namespace zv {

class Preferences;
struct Settings;

/// What the app knows about itself and the device that it runs on.
struct DeviceInfo {
  static constexpr std::string_view kPackageId = "com.zizovaza.game";

  /// Three numbers, such as "1.0.0".
  std::string AppVersion;
  /// Made once for each data folder.
  std::string Id;
  std::string Model;
  std::string OperatingSystem;
  /// The two capital letters of the locale's country; empty when the locale names none.
  std::string LocaleCountry;

  static DeviceInfo Detect(Preferences& preferences, const Settings& settings);
};

}  // namespace zv
