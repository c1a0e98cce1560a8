/*
 * Drops lines that are switched off, picks the colour of the level, wraps the text in markup and
 * passes it to the engine's log.
 */
#include "core/log/log_helper.h"

namespace zv {
namespace {

// Relies on Error ranking above Info and Warning in the enum.
bool IsWritten(LogLevel level) { return level >= LogLevel::Error || LogHelper::ShowLog; }

std::string_view ColorOf(LogLevel level) {
  if (level == LogLevel::Info) return LogHelper::INFO_COLOR;
  return level == LogLevel::Warning ? LogHelper::WARNING_COLOR : LogHelper::ERROR_COLOR;
}

}  // namespace

std::string LogHelper::FormatMessage(std::string_view color, std::string_view message) {
  return fmt::format("<color={0}>{1}</color>", color, message);
}

std::string LogHelper::FormatMessageWithCategory(std::string_view color, std::string_view category,
                                                 std::string_view message) {
  return fmt::format("<color={0}><b>[{1}]</b> {2}</color>", color, category, message);
}

void LogHelper::Write(LogLevel level, std::string_view category, std::string_view message) {
  if (!IsWritten(level)) return;
  const std::string_view color = ColorOf(level);
  // Qualified, because a plain `Log` here would find the member functions of this class.
  zv::Log::Write(
      level, category.empty() ? FormatMessage(color, message) : FormatMessageWithCategory(color, category, message));
}

void LogHelper::WriteFormat(LogLevel level, std::string_view category, fmt::string_view format, fmt::format_args args) {
  // Tested before `vformat`, so a dropped line is never formatted, although `Write` tests again.
  if (IsWritten(level)) Write(level, category, fmt::vformat(format, args));
}

}  // namespace zv
