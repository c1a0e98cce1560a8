/*
 * Offers one family of calls per level, each in a plain and a formatted form. All of them are thin
 * wrappers: plain text goes to `Write` and format strings go to `WriteFormat`, with an empty
 * category standing for none. The decision whether a line is written is made behind those two, so
 * the wrappers hold no test of their own.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/process_state.h"

namespace zv {

/// Marks the category of a formatted line, which could not be told from the format otherwise.
struct LogCategory {
  std::string_view name;
};

/// The game's log: lines in the colour of their level, with an optional bold category in front. Errors are always
/// written; info and warning lines only while `ShowLog` is on, and cost no formatting while it is off.
class LogHelper {
 public:
  static constexpr std::string_view INFO_COLOR = "white";
  static constexpr std::string_view WARNING_COLOR = "yellow";
  static constexpr std::string_view ERROR_COLOR = "red";

  // Starts off, so info and warning lines are dropped until it is set.
  static inline const Owned<bool> ShowLog{false};

  static void Log(std::string_view message) { Write(LogLevel::Info, {}, message); }
  // The second text is a finished message and not a format, so braces in it are printed as they
  // are.
  static void Log(std::string_view category, std::string_view message) { Write(LogLevel::Info, category, message); }
  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    // `make_format_args` only refers to the arguments. That is enough here, because they outlive
    // this call and the text is built before it returns.
    WriteFormat(LogLevel::Info, {}, format, fmt::make_format_args(args...));
  }
  // `LogFormat(LogCategory{"Net"}, "{} ms", 20)` writes "[Net] 20 ms" with the category in bold.
  // With a bare "Net" in front, that text would itself be taken as the format.
  template <class... Args>
  static void LogFormat(LogCategory category, fmt::format_string<Args...> format, Args&&... args) {
    WriteFormat(LogLevel::Info, category.name, format, fmt::make_format_args(args...));
  }

  static void LogWarning(std::string_view message) { Write(LogLevel::Warning, {}, message); }
  static void LogWarning(std::string_view category, std::string_view message) {
    Write(LogLevel::Warning, category, message);
  }
  template <class... Args>
  static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormat(LogLevel::Warning, {}, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void LogWarningFormat(LogCategory category, fmt::format_string<Args...> format, Args&&... args) {
    WriteFormat(LogLevel::Warning, category.name, format, fmt::make_format_args(args...));
  }

  static void LogError(std::string_view message) { Write(LogLevel::Error, {}, message); }
  static void LogError(std::string_view category, std::string_view message) {
    Write(LogLevel::Error, category, message);
  }
  template <class... Args>
  static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormat(LogLevel::Error, {}, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void LogErrorFormat(LogCategory category, fmt::format_string<Args...> format, Args&&... args) {
    WriteFormat(LogLevel::Error, category.name, format, fmt::make_format_args(args...));
  }

  // Logged at error level, so it is written whatever `ShowLog` says.
  static void LogException(const std::exception& error) { LogError(error.what()); }
  static void LogException(std::string_view category, const std::exception& error) { LogError(category, error.what()); }

  static std::string FormatMessage(std::string_view color, std::string_view message);
  static std::string FormatMessageWithCategory(std::string_view color, std::string_view category,
                                               std::string_view message);

 private:
  static void Write(LogLevel level, std::string_view category, std::string_view message);
  // Takes the arguments type-erased, so the formatting code is compiled once and not for each set
  // of argument types.
  static void WriteFormat(LogLevel level, std::string_view category, fmt::string_view format, fmt::format_args args);
};

}  // namespace zv
