#pragma once

#include <algorithm>
#include <string_view>

namespace zv {

/// The country of the device's locale.
// TODO(remoteconfig): the country itself.
class DeviceCountry {
 public:
  /// Exactly two of the letters A to Z.
  static bool IsValidCode(std::string_view code) {
    return code.size() == 2 && std::ranges::all_of(code, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
  }
};

}  // namespace zv
