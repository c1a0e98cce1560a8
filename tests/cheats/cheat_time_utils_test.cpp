/*
 * Moves the game clock by a typed date and time and checks the result through
 * TimeService::CheatTime, an offset in seconds that the parser's caller and the boot component
 * both end up setting. That offset is static, so the fixture puts it back to 0 after each test.
 */
#include "cheats/time/cheat_time_utils.h"

#include "cheats/time/cheat_time_boot.h"
#include "core/time/time_service.h"
#include "support/engine_test.h"

namespace zv {
namespace {

class CheatTimeTest : public EngineTest {
 protected:
  ~CheatTimeTest() override { TimeService::CheatTime = 0; }
};

TEST_F(CheatTimeTest, ReadsOnlyTheListedFormats) {
  EXPECT_EQ(CheatTimeUtils::TryParseTarget("25/12/25", "9:05"), DateTime(2025, 12, 25, 9, 5));
  EXPECT_EQ(CheatTimeUtils::TryParseTarget(" 25/12/2025 ", "09:05:07"), DateTime(2025, 12, 25, 9, 5, 7));
  // Day comes before month, a blank time means midnight, and a two-digit year of 50 falls in 1950
  // while 25 falls in 2025.
  EXPECT_EQ(CheatTimeUtils::TryParseTarget("01/02/50", " "), DateTime(1950, 2, 1));

  for (const char* date : {"2025-12-25", "", "1/2/25", "30/02/25", "01/01/0000", "01/01/99999999999", "01/01/25x"}) {
    EXPECT_EQ(CheatTimeUtils::TryParseTarget(date, ""),
              std::unexpected(fmt::format("Ngày không hợp lệ: '{}'. Định dạng đúng: dd/MM/yy", date)));
  }
  for (const char* time : {"9h", "24:00", "9:5", "9:60", "-1:00", "9:05:"}) {
    EXPECT_EQ(CheatTimeUtils::TryParseTarget("25/12/25", time),
              std::unexpected(fmt::format("Giờ không hợp lệ: '{}'. Định dạng đúng: hh:mm", time)));
  }
}

TEST_F(CheatTimeTest, ReachesTheTargetFromAnyOffsetButNeverThePast) {
  const DateTime now = TimeService::CurrentTime();
  // The target is absolute, so an offset already in force must not add to it, even 500,000 s,
  // which is past the target.
  for (const double offset : {0.0, 500'000.0, -1800.0}) {
    TimeService::CheatTime = offset;
    EXPECT_TRUE(CheatTimeUtils::TryApply(now.AddDays(2)).value_or("").ends_with("s (~2.00 ngày)."));
    EXPECT_NEAR((TimeService::CurrentTime() - now).TotalHours(), 48, 0.01) << offset;
  }
  // A refused target also clears the two-day offset left by the loop.
  EXPECT_FALSE(CheatTimeUtils::TryApply(now.AddHours(-1)));
  EXPECT_EQ(TimeService::CheatTime, 0);
}

TEST_F(CheatTimeTest, TheBootOffsetPrefersDaysToHours) {
  Node::Create("a").Add<CheatTimeBoot>(CheatTimeBoot::Settings{.applyOnAwake = false});
  Node::Create("b").Add<CheatTimeBoot>(
      CheatTimeBoot::Settings{.useHourShortcut = true, .useDayShortcut = true, .days = 3});
  EXPECT_EQ(TimeService::CheatTime, 3 * 86400);
}

}  // namespace
}  // namespace zv
