#include "platform/local/local_cloud.h"

#include "platform/local/local_backend.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace zv {

namespace {

const Credential kAlex{kGoogleProviderId, "alex"};

class LocalCloudTest : public EngineTest {
 protected:
  /// Starts, or restarts, one of the devices that share a back end.
  CloudAuth& Open(std::string_view device) {
    platform.emplace(PlatformOptions{.dataDir = folder.Path() / device, .backendDir = folder.Path() / "backend"});
    return platform->GetCloud().Auth();
  }

  TempFolder folder;
  std::optional<Platform> platform;
};

TEST_F(LocalCloudTest, AnIdentityBelongsToTheFirstUserThatLinksIt) {
  Await(Open("a").SignInAnonymously());
  const std::string first = Open("a").CurrentUser().value().Id;
  Await(Open("a").Link(kAlex));
  EXPECT_EQ(Open("a").CurrentUser()->Id, first);
  EXPECT_FALSE(Open("a").CurrentUser()->IsAnonymous());

  CloudAuth& second = Open("b");
  Await(second.SignInAnonymously());
  EXPECT_THROW(Await(second.Link(kAlex)), ServiceError);
  EXPECT_THROW(Await(second.SignIn({kGoogleProviderId, "forged"})), ServiceError);
  EXPECT_TRUE(second.CurrentUser()->IsAnonymous());
  Await(second.SignIn(kAlex));
  EXPECT_EQ(second.CurrentUser()->Id, first);

  second.SignOut();
  EXPECT_FALSE(Open("b").CurrentUser());
}

TEST_F(LocalCloudTest, OnlyASignedInUserCallsAFunction) {
  CloudAuth& auth = Open("a");
  LocalFunctions functions(platform->Backend(), auth);
  functions.Add("who", OutsideService::Leaderboard, [](const CloudUser& caller, const Value&) { return caller.Id; });
  EXPECT_THROW(Await(functions.Call("who", {})), ServiceError);

  Await(auth.SignInAnonymously());
  EXPECT_EQ(Await(functions.Call("who", {})), auth.CurrentUser()->Id);
  EXPECT_THROW(Await(functions.Call("what", {})), ServiceError);
  platform->World().SetFailing(OutsideService::Leaderboard, true);
  EXPECT_THROW(Await(functions.Call("who", {})), ServiceError);
}

}  // namespace

}  // namespace zv
