#pragma once

#include <deque>
#include <exception>
#include <string>
#include <utility>

#include "engine/base/signal.h"

namespace zv {

enum class LogLevel {
  Info,
  Warning,
  Error,
  /// An exception that nothing caught.
  Uncaught,
};

struct LogLine {
  LogLevel level = LogLevel::Info;
  /// May hold rich-text markup.
  std::string text;
};

/// The engine log. Lines from `SetConsoleLevel` up also go to the standard error stream, without their markup.
class Log {
 public:
  static void Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
  static void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
  static void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }
  /// Reports an exception that reached the engine. A cancellation is no fault and is dropped.
  static void Uncaught(const std::exception_ptr& error);
  static void Write(LogLevel level, std::string text);

  static void SetConsoleLevel(LogLevel level);
  /// The latest lines, oldest first.
  static const std::deque<LogLine>& Recent();
  static Signal<const LogLine&>& OnLine();
};

/// Calls game code from the engine: what it throws is logged, and the caller goes on.
template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (...) {
    Log::Uncaught(std::current_exception());
  }
}

}  // namespace zv
