#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "engine/values/date_time.h"

namespace zv {

/// Reads a typed date and time, and moves the game clock there. Errors are lines for the log.
class CheatTimeUtils {
 public:
  static constexpr std::string_view DateFormats[] = {"dd/MM/yy", "dd/MM/yyyy"};
  static constexpr std::string_view TimeFormats[] = {"H:mm", "HH:mm", "HH:mm:ss", "H:mm:ss"};

  static std::expected<DateTime, std::string> TryParseTarget(std::string_view dateText, std::string_view timeText);
  /// A blank text is midnight.
  static std::expected<TimeSpan, std::string> TryParseTimeOfDay(std::string_view timeText);
  /// Says what it did. The clock cannot go before the real time: such a target resets it, and is an error.
  static std::expected<std::string, std::string> TryApply(DateTime target);
};

}  // namespace zv
