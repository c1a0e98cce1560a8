#pragma once

#include <string>
#include <string_view>

#include "engine/task/task.h"

namespace zv {

/// The player's country, as the location service tells it from the network address. Once known, it is kept for good.
class IpCountry {
 public:
  static constexpr std::string_view COUNTRY_CODE_PREF = "location_country_code";
  static constexpr std::string_view FALLBACK_COUNTRY_CODE = "ZZ";
  /// Seconds the location service has to answer.
  static constexpr float TIME_OUT = 5;

  /// Two capital letters.
  static std::string Code();
  static bool IsUnknown() { return Code() == FALLBACK_COUNTRY_CODE; }
  /// Empty for a country that is unknown or not in the table.
  static std::string Alpha3();

  /// Asks while the country is unknown. A failure is only logged.
  static Task<> FetchIfNeeded();
};

}  // namespace zv
