/*
 * Runs devices against a shared local back end to check identities, callable functions and remote
 * configuration. Opening a device replaces the current platform but keeps its folder, so opening
 * the same name again acts as a restart, and another name acts as a second device on the same back
 * end. Whatever is expected to last must therefore come from disk.
 */
#include "platform/local/local_cloud.h"

#include <fstream>

#include "engine/serial/json.h"
#include "platform/cloud/cloud_remote_config.h"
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
    // The previous platform is destroyed before the new one is built, so two devices never run at
    // once. A reference obtained from an earlier call is dead after the next one.
    platform.emplace(PlatformOptions{.dataDir = folder.Path() / device, .backendDir = folder.Path() / "backend"});
    return platform->GetCloud().Auth();
  }

  // Declared before the platform so that it is destroyed after it, and the files outlive their
  // user.
  TempFolder folder;
  std::optional<Platform> platform;
};

TEST_F(LocalCloudTest, AnIdentityBelongsToTheFirstUserThatLinksIt) {
  Await(Open("a").SignInAnonymously());
  // Each Open here is a restart, so the anonymous user and later the linked one must be restored
  // from disk under the same id.
  const std::string first = Open("a").CurrentUser().value().Id;
  Await(Open("a").Link(kAlex));
  EXPECT_EQ(Open("a").CurrentUser()->Id, first);
  EXPECT_FALSE(Open("a").CurrentUser()->IsAnonymous());

  CloudAuth& second = Open("b");
  Await(second.SignInAnonymously());
  // The identity already belongs to the first user, so linking fails and, like the forged sign-in,
  // leaves this user anonymous. Signing in with it instead switches the device to the first user's
  // account.
  EXPECT_THROW(Await(second.Link(kAlex)), ServiceError);
  EXPECT_THROW(Await(second.SignIn({kGoogleProviderId, "forged"})), ServiceError);
  EXPECT_TRUE(second.CurrentUser()->IsAnonymous());
  Await(second.SignIn(kAlex));
  EXPECT_EQ(second.CurrentUser()->Id, first);

  second.SignOut();
  // The sign-out has to survive a restart too.
  EXPECT_FALSE(Open("b").CurrentUser());
}

TEST_F(LocalCloudTest, OnlyASignedInUserCallsAFunction) {
  CloudAuth& auth = Open("a");
  LocalFunctions functions(platform->Backend(), auth);
  // The function is tied to the Leaderboard service, which is why switching that service off below
  // makes the call fail even for a signed-in user.
  functions.Add("who", OutsideService::Leaderboard, [](const CloudUser& caller, const Value&) { return caller.Id; });
  EXPECT_THROW(Await(functions.Call("who", {})), ServiceError);

  Await(auth.SignInAnonymously());
  EXPECT_EQ(Await(functions.Call("who", {})), auth.CurrentUser()->Id);
  // An unknown name fails although the caller is signed in, so this error is not about the user.
  EXPECT_THROW(Await(functions.Call("what", {})), ServiceError);
  platform->World().SetFailing(OutsideService::Leaderboard, true);
  EXPECT_THROW(Await(functions.Call("who", {})), ServiceError);
}

TEST_F(LocalCloudTest, RemoteValuesComeFromTheFileAtEachFetchAndOutliveTheRun) {
  // Both helpers ask the platform anew on each call, because Open replaces it and a stored
  // reference would dangle.
  const auto values = [this] { return platform->GetCloud().RemoteConfig().Keys(); };
  const auto fetchAndActivate = [this] {
    CloudRemoteConfig& config = platform->GetCloud().RemoteConfig();
    const FetchStatus status = Await(config.Fetch());
    if (status == FetchStatus::Success) Await(config.Activate());
    return status;
  };
  const std::filesystem::path file = folder.Path() / "backend" / "remote_config.json";

  Open("a");
  EXPECT_EQ(fetchAndActivate(), FetchStatus::Success) << "no file is a back end without values";
  EXPECT_TRUE(values().empty());

  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << R"({"coins": "70", "record": {"winCoin": 3}})";
  CloudRemoteConfig& config = platform->GetCloud().RemoteConfig();
  Await(config.Fetch());
  EXPECT_EQ(config.GetString("coins"), "") << "a fetched value is read only once it has been activated";
  Await(config.Activate());
  EXPECT_EQ(config.GetString("coins"), "70");
  // An object in the file is handed out as JSON text, so it is compared after parsing rather than
  // by its spelling.
  EXPECT_EQ(ParseJson(config.GetString("record")), ParseJson(R"({"winCoin": 3})"));

  std::ofstream(file) << R"({"coins": "80"})";
  Open("a");
  EXPECT_EQ(platform->GetCloud().RemoteConfig().GetString("coins"), "70") << "the last run's values, until a fetch";
  platform->World().SetFailing(OutsideService::RemoteConfig, true);
  // A failed fetch is reported as a status, not thrown, and leaves the active 70 in place.
  EXPECT_EQ(fetchAndActivate(), FetchStatus::Failure);
  EXPECT_EQ(platform->GetCloud().RemoteConfig().GetString("coins"), "70");
  platform->World().SetFailing(OutsideService::RemoteConfig, false);
  EXPECT_EQ(fetchAndActivate(), FetchStatus::Success);
  // Activation replaces the whole set instead of merging, so "record", now missing from the file,
  // disappears.
  EXPECT_EQ(values(), std::vector<std::string>{"coins"});
  EXPECT_EQ(platform->GetCloud().RemoteConfig().GetString("coins"), "80");
}

}  // namespace

}  // namespace zv
