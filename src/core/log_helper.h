/*
 * Declares the log calls and defines the formatted ones, which build their text and pass it to the
 * plain overload of the same level. The plain overloads add the colour and write the line.
 * `ShowLog` is the one piece of shared state.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace zv {

/// The game's log: coloured lines in the engine's log, optionally under a category. Errors are always written; info
/// and warning lines only while `ShowLog` is on.
class LogHelper {
 public:
  static constexpr std::string_view INFO_COLOR = "white";
  static constexpr std::string_view WARNING_COLOR = "yellow";
  static constexpr std::string_view ERROR_COLOR = "red";

  // Being `inline`, this is a single flag for the whole program. It starts off.
  static inline bool ShowLog = false;

  static std::string FormatMessage(std::string_view color, std::string_view message);
  static std::string FormatMessageWithCategory(std::string_view color, std::string_view category,
                                               std::string_view message);

  static void Log(std::string_view message);
  static void Log(std::string_view category, std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogWarning(std::string_view category, std::string_view message);
  static void LogError(std::string_view message);
  static void LogError(std::string_view category, std::string_view message);
  static void LogException(const std::exception& error) { LogError(error.what()); }
  static void LogException(std::string_view category, const std::exception& error) { LogError(category, error.what()); }

  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    // `Log` tests the flag as well, but testing here avoids formatting a line that would be
    // dropped. The caller's argument expressions are evaluated in either case.
    if (ShowLog) Log(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (ShowLog) LogWarning(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    // Formats without a test, since errors are written in any case.
    LogError(fmt::format(format, std::forward<Args>(args)...));
  }
};

}  // namespace zv
