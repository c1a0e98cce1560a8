#include "core/network/internet_checker.h"

#include "support/loopback_server.h"
#include "support/platform_test.h"

namespace zv {
namespace {

using InternetCheckerTest = PlatformTest;

TEST_F(InternetCheckerTest, FollowsTheConnection) {
  EXPECT_TRUE(Await(InternetChecker::QuickCheckInternet()));
  platform.World().SetOffline(true);
  EXPECT_TRUE(InternetChecker::HaveInternet);
  EXPECT_FALSE(Await(InternetChecker::QuickCheckInternet()));
}

class SilentPageTest : protected LoopbackServer, public PlatformTest {
 protected:
  SilentPageTest()
      : LoopbackServer([](const WebRequest&) { return NeverAnswer(); }),
        PlatformTest(fmt::format(R"({{"connectivityUrl": "{}"}})", Address())) {}
};

TEST_F(SilentPageTest, ThePingGivesAnInterimValueAndThePageDecides) {
  InternetChecker::HaveInternet = false;
  const Task<> check = InternetChecker::CheckInternet(0.5f);
  RunFor(0.2f);
  EXPECT_TRUE(InternetChecker::HaveInternet);
  Await(check, 0.5f);
  EXPECT_FALSE(InternetChecker::HaveInternet);
  EXPECT_EQ(log.Count("request failed"), 1);
}

}  // namespace
}  // namespace zv
