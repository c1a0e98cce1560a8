/*
 * Runs the connectivity check against a simulated outside world and a local page, and reads its
 * result, the shared HaveInternet flag and the log.
 */
#include "core/network/internet_checker.h"

#include "core/log/log_helper.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"

namespace zv {
namespace {

using InternetCheckerTest = PlatformTest;

TEST_F(InternetCheckerTest, FollowsTheConnection) {
  LogHelper::ShowLog = true;
  EXPECT_TRUE(Await(InternetChecker::QuickCheckInternet()));
  platform.World().SetOffline(true);
  // The flag keeps its last value until a check runs again, so going offline does not change it
  // yet.
  EXPECT_TRUE(InternetChecker::HaveInternet);
  EXPECT_FALSE(Await(InternetChecker::QuickCheckInternet()));
  LogHelper::ShowLog = false;
  // A ping that ends without a reply has finished: it gives its time line, not the line of a ping still out.
  EXPECT_EQ(log.Count("[Ping] Thời gian đến"), 2);
  EXPECT_EQ(log.Count(": -1 ms"), 1);
  EXPECT_EQ(log.Count("[Ping] Không nhận được phản hồi từ IP."), 0);
}

class SilentPageTest : protected LoopbackServer, public PlatformTest {
 protected:
  // The server is the first base, so its address exists when the configuration text for the second
  // is built.
  SilentPageTest()
      : LoopbackServer([](const WebRequest&) { return NeverAnswer(); }),
        PlatformTest(fmt::format(R"({{"connectivityUrl": "{}"}})", Address())) {}
};

TEST_F(SilentPageTest, ThePingGivesAnInterimValueAndThePageDecides) {
  InternetChecker::HaveInternet = false;
  const Task<> check = InternetChecker::CheckInternet(0.5f);
  // By 0.2 seconds the ping has set the flag to true; the page is still silent when its 0.5
  // seconds are up, which turns it back.
  RunFor(0.2f);
  EXPECT_TRUE(InternetChecker::HaveInternet);
  Await(check, 0.5f);
  EXPECT_FALSE(InternetChecker::HaveInternet);
  EXPECT_EQ(log.Count("request failed"), 1);
}

}  // namespace
}  // namespace zv
