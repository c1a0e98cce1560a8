/*
 * Sends log lines to the standard error stream, a bounded history and the listeners. `Write` is
 * the hub: it prints a line if its level is high enough, stores it, then emits it, while
 * `Uncaught` turns an exception into such a line first. The level, history and listeners share one
 * `State` in the current `ProcessState`, so each new owner starts with an empty log.
 */
#include "engine/base/log.h"

#include <cstdio>

#include "engine/base/process_state.h"
#include "engine/task/cancel.h"

namespace zv {
namespace {

constexpr std::size_t kLinesKept = 1000;

struct State {
  LogLevel consoleLevel = LogLevel::Warning;
  std::deque<LogLine> recent;
  Signal<const LogLine&> onLine;
};

State& TheLog() {
  static const Owned<State> state;
  return *state;
}

// Cuts each tag through its closing bracket and searches on from the same place:
// "<color=red>Hi</color>" becomes "Hi". Other tags stay, as does an opening that is never closed.
std::string WithoutMarkup(std::string text) {
  for (const std::string_view tag : {"<color=", "</color>", "<b>", "</b>"}) {
    for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
      const auto end = text.find('>', at);
      if (end == std::string::npos) break;
      text.erase(at, end - at + 1);
    }
  }
  return text;
}

const char* Label(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Uncaught:
      return "uncaught exception";
  }
  return "";
}

}  // namespace

// Rethrowing is how the type becomes known, so `error` must not be null.
void Log::Uncaught(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
  } catch (const std::exception& exception) {
    Write(LogLevel::Uncaught, exception.what());
  } catch (...) {
    Write(LogLevel::Uncaught, "an exception of unknown type");
  }
}

void Log::Write(LogLevel level, std::string text) {
  // What is written before the process state is made or after it has ended goes to the console alone.
  if (!ProcessState::Exists()) {
    if (level >= LogLevel::Warning) std::fprintf(stderr, "%s: %s\n", Label(level), WithoutMarkup(text).c_str());
    return;
  }
  State& log = TheLog();
  if (level >= log.consoleLevel) std::fprintf(stderr, "%s: %s\n", Label(level), WithoutMarkup(text).c_str());
  // Listeners get this local line, not the element in `recent`, because one that logs again may
  // push elements out of the history.
  const LogLine line{level, std::move(text)};
  if (log.recent.size() == kLinesKept) log.recent.pop_front();
  log.recent.push_back(line);
  log.onLine.Emit(line);
}

void Log::SetConsoleLevel(LogLevel level) { TheLog().consoleLevel = level; }
const std::deque<LogLine>& Log::Recent() { return TheLog().recent; }
Signal<const LogLine&>& Log::OnLine() { return TheLog().onLine; }

}  // namespace zv
