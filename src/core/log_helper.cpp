/*
 * Wraps messages in colour markup and hands them to the engine's log at the matching level. Info
 * and warning calls test `ShowLog` first, while error calls go straight through.
 */
#include "core/log_helper.h"

#include "engine/base/log.h"

namespace zv {

std::string LogHelper::FormatMessage(std::string_view color, std::string_view message) {
  return fmt::format("<color={0}>{1}</color>", color, message);
}

std::string LogHelper::FormatMessageWithCategory(std::string_view color, std::string_view category,
                                                 std::string_view message) {
  // An empty category still prints its brackets, so callers without one use the overload that
  // takes only a message.
  return fmt::format("<color={0}><b>[{1}]</b> {2}</color>", color, category, message);
}

void LogHelper::Log(std::string_view message) {
  // The test comes before the markup is built, so a dropped line costs no string.
  if (ShowLog) zv::Log::Info(FormatMessage(INFO_COLOR, message));
}

void LogHelper::Log(std::string_view category, std::string_view message) {
  if (ShowLog) zv::Log::Info(FormatMessageWithCategory(INFO_COLOR, category, message));
}

void LogHelper::LogWarning(std::string_view message) {
  if (ShowLog) zv::Log::Warning(FormatMessage(WARNING_COLOR, message));
}

void LogHelper::LogWarning(std::string_view category, std::string_view message) {
  if (ShowLog) zv::Log::Warning(FormatMessageWithCategory(WARNING_COLOR, category, message));
}

// No test of `ShowLog`: errors must appear even when the log is off.
void LogHelper::LogError(std::string_view message) { zv::Log::Error(FormatMessage(ERROR_COLOR, message)); }

void LogHelper::LogError(std::string_view category, std::string_view message) {
  zv::Log::Error(FormatMessageWithCategory(ERROR_COLOR, category, message));
}

}  // namespace zv
