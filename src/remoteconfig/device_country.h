#pragma once

#include <string>
#include <string_view>

namespace zv {

/// The country of the device's locale.
class DeviceCountry {
 public:
  /// Empty when the locale names no valid one. It is read once in a run.
  static const std::string& Code();
  /// Exactly two of the letters A to Z.
  static bool IsValidCode(std::string_view code);
};

}  // namespace zv
