/*
 * Takes a player through guest login, linking, unlinking, sign-out and account deletion on the
 * local cloud and checks what the game sees of each. The `SignInTest` cases begin with a guest
 * signed in by the fixture, so a case that needs nobody signed in signs out first. `Link` uses one
 * fixed identity, which shows whether that identity is free or already taken.
 */
#include "core/log/log_helper.h"
#include "platform/device_info.h"
#include "platform/local/local_cloud.h"
#include "playerdata/auth/firebase_apple_utils.h"
#include "playerdata/auth/m_firebase_auth.h"
#include "playerdata/auth/player_auth_collection.h"
#include "playerdata/auth/player_auth_service.h"
#include "playerdata/player_data_test.h"

namespace zv {

namespace {

using SignInTest = PlayerDataTest;

TEST_F(SignInTest, AGuestNeedsTheBackEndOnlyWhenNobodyIsSignedIn) {
  platform.World().SetOffline(true);
  // The fixture's guest is still signed in, so this succeeds offline. After the sign-out a new
  // guest is needed, which fails and leaves the player id empty.
  EXPECT_TRUE(Await(FirebaseService::LoginGuest()).IsSuccess());
  FirebaseService::SignOut();
  EXPECT_EQ(Await(FirebaseService::LoginGuest()).LogicCode, LogicCode::FAILED);
  EXPECT_EQ(FirebaseService::GetPlayerId(), "");
}

TEST_F(SignInTest, AnIdentityIsFreedByUnlinkingAndByDeletingItsAccount) {
  MFirebaseAuth auth(platform.GetCloud().Auth(), platform.GetCloud().Accounts());
  // The guest has no linked identity yet, so there is nothing to unbind and the call fails.
  EXPECT_FALSE(Await(auth.UnbindingGoogleAccount()).IsSuccess());
  Link();
  EXPECT_TRUE(Await(auth.UnbindingGoogleAccount()).IsSuccess());
  EXPECT_FALSE(PlayerAuthService::IsAccountConnectedToAnyProvider());

  // The next login is a different guest. Linking the same identity to it throws unless the
  // unbinding freed it; the second round asks the same of account deletion.
  FirebaseService::SignOut();
  Await(FirebaseService::LoginGuest());
  Link();
  Await(FirebaseService::DeleteAuthenticationAccount());
  Await(FirebaseService::LoginGuest());
  Link();
  EXPECT_EQ(FirebaseService::GetEmail(), "alex@example.com");
}

TEST_F(SignInTest, EveryPushAddressGoesToTheAttributionService) {
  const auto handedOver = [this] {
    // Reads the stored events again on each call, so the count covers all addresses handed over so
    // far.
    return std::ranges::count_if(ReadEvents(platform.DataDir()),
                                 [](const Value& event) { return event["name"] == "uninstall_token"; });
  };
  Step();
  EXPECT_EQ(handedOver(), 1);
  dynamic_cast<LocalCloud&>(platform.GetCloud()).RenewPushToken();
  // A renewed address is reported within the renewing call, with no step needed.
  EXPECT_EQ(handedOver(), 2);
}

TEST_F(SignInTest, TheUserIsFollowedWhoeverSignsIn) {
  const LogCapture log;
  // `ShowLog` is static and outlives the test, so the old value is kept and put back at the end.
  const bool showed = std::exchange(LogHelper::ShowLog, true);
  // Read before the sign-out, since the id is empty afterwards. The test then signs out on the
  // auth service itself and bypasses `FirebaseService`, so the log lines must come from following
  // the user's state.
  const std::string guest = FirebaseService::GetPlayerId();
  platform.GetCloud().Auth().SignOut();
  EXPECT_EQ(log.Count("[FIREBASE AUTH] Signed out ID = " + guest), 1);
  Await(platform.GetCloud().Auth().SignInAnonymously());
  EXPECT_EQ(log.Count("[FIREBASE AUTH] Signed in ID = " + FirebaseService::GetPlayerId()), 1);
  LogHelper::ShowLog = showed;
}

TEST_F(SignInTest, ARefusalHasALogicCode) {
  Link();
  FirebaseService::SignOut();
  Await(FirebaseService::LoginGuest());
  try {
    // The first guest's account still holds the identity after signing out, so linking it to the
    // second guest must throw.
    Link();
    FAIL() << "the identity was linked twice";
  } catch (const AuthError& error) {
    EXPECT_EQ(MFirebaseAuth::ToLogicCode(error), LogicCode::BINDING_GOOGLE_CREDENTIAL_ALREADY_IN_USE);
  }
}

TEST_F(SignInTest, ARegisteredPlayerKeepsAGivenNameAndBelongsToThisDevice) {
  for (const std::optional<std::string>& given :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("Mai")}) {
    PlayerAuthCollection record;
    record.PlayerName = given;
    const DateTime before = TimeService::CurrentTime();
    record.OnRegister();
    const std::string name = record.PlayerName.value_or("");
    // An absent name and an empty one are treated alike: registering at Unix second 1700000000
    // gives `Player_1700000000`. `Mai` is kept.
    if (given.value_or("").empty()) {
      EXPECT_EQ(name, fmt::format("Player_{}", record.RegisterTime.UnixSeconds())) << "named after its register time";
    } else {
      EXPECT_EQ(name, *given);
    }
    EXPECT_EQ(record.DeviceId, platform.Device().Id);
    EXPECT_EQ(record.DeviceModel, platform.Device().Model);
    EXPECT_TRUE(before <= record.RegisterTime && record.RegisterTime <= TimeService::CurrentTime());
  }
}

TEST(FirebaseAppleUtilsTest, ANonceIsFreshAndSafeInAnAddress) {
  const std::string nonce = FirebaseAppleUtils::GenerateRawNonce();
  EXPECT_EQ(nonce.size(), 32u);
  // The 62 letters and digits without `W`, plus three marks, make an alphabet of 64 characters,
  // none of which needs escaping in an address.
  for (const char c : nonce) EXPECT_TRUE((std::isalnum(c) && c != 'W') || c == '-' || c == '.' || c == '_') << nonce;
  EXPECT_NE(FirebaseAppleUtils::GenerateRawNonce(), nonce);
}

}  // namespace

}  // namespace zv
