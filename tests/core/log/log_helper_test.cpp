/*
 * Checks which log calls pass the ShowLog switch and the exact coloured text they produce, by
 * counting matches in a capture.
 */
#include "core/log/log_helper.h"

#include "engine/base/scope_exit.h"
#include "support/engine_test.h"

namespace zv {
namespace {

TEST(LogHelperTest, OnlyErrorsPassWhileTheSwitchIsOff) {
  LogCapture log;
  LogHelper::Log("quiet");
  LogHelper::LogWarningFormat("{}", "quiet");
  LogHelper::LogError("AF-CONVERSION", "Response không có data.");
  EXPECT_EQ(log.Count("quiet"), 0);
  EXPECT_EQ(log.Count("<color=red><b>[AF-CONVERSION]</b> Response không có data.</color>"), 1);
}

TEST(LogHelperTest, FilledTextIsNotReadAsAFormatAgain) {
  LogCapture log;
  LogHelper::ShowLog = true;
  // The switch is static, so it is turned off again however the test ends.
  const ScopeExit restore([] { LogHelper::ShowLog = false; });
  LogHelper::Log("[Bootstrap] {Start}");
  // A second formatting pass would turn the inserted {1} into 2.
  LogHelper::LogWarningFormat(LogCategory{"Save"}, "{0} and {1}", "{1}", 2);
  EXPECT_EQ(log.Count("<color=white>[Bootstrap] {Start}</color>"), 1);
  EXPECT_EQ(log.Count("<color=yellow><b>[Save]</b> {1} and 2</color>"), 1);
}

}  // namespace
}  // namespace zv
