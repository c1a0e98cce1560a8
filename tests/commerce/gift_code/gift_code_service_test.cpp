/*
 * Calls the gift code service directly, without a game or a dialog. A loopback server shows what
 * is sent and how replies are read, while settings without a changed host lead to the local
 * server, which applies the rules for claims. Each claim is awaited, and its verdict is the Code
 * of the answer.
 */
#include "commerce/gift_code/gift_code_service.h"

#include "playerdata/toolkit/hash_service.h"
#include "support/loopback_server.h"
#include "support/platform_test.h"

namespace zv {

namespace {

using Verdict = gift_code::LogicCode;
using GiftCodeServiceTest = PlatformTest;

TEST_F(GiftCodeServiceTest, TheCodeIsSentAsTypedAndSignedInCapitals) {
  const LoopbackServer server(
      [](const WebRequest&) { return WebResponse{.status = kHttpOk, .body = R"({"code": 0, "data": "{}"})"}; });
  // The final 7 is the game id. It stands before the creation time in the signed text, so "799"
  // there is 7 followed by 99.
  const GiftCodeService service({.Host = "127.0.0.1", .Port = server.Port(), .ApiVersion = 3, .SecretKey = "hush"}, 7);
  const GiftCodeInbound answer = Await(service.ClaimGiftCode({.Token = "me", .Code = " a&b ", .CreateTime = 99}));
  EXPECT_EQ(answer.Code, Verdict::SUCCESS);
  EXPECT_EQ(answer.Data, "{}");

  const WebRequest request = server.Requests().at(0);
  EXPECT_EQ(request.path, "/giftcode/claim");
  EXPECT_EQ(request.Header("api_version"), "3");
  EXPECT_EQ(DecodeForm(request.body), (WebFields{{"auth_provider", "20"},
                                                 {"auth_token", "me"},
                                                 {"code", " a&b "},
                                                 {"game_id", "7"},
                                                 {"create_time", "99"},
                                                 {"hash", HashService::Hash("20meA&B799hush")}}));
  // Trimming and capitals apply to the signature only, and the secret is not part of it: "hush" is
  // added just before hashing.
  EXPECT_EQ((GiftCodeOutbound{.Token = "me", .Code = " a&b ", .CreateTime = 99}.GetSignature(7)), "20meA&B799");
}

TEST_F(GiftCodeServiceTest, TheBodyCarriesTheVerdictWhateverTheStatus) {
  const LoopbackServer server([](const WebRequest& request) {
    // Sends the code back as the body, so each case below chooses its own reply. The status is
    // always 400 and must not decide the verdict.
    return WebResponse{.status = kHttpBadRequest, .body = DecodeForm(request.body).at("code")};
  });
  const GiftCodeService service({.Host = "127.0.0.1", .Port = server.Port()}, 1);
  const std::pair<std::string, int> cases[] = {
      {R"({"code": 51})", 51}, {"<html>", Verdict::FAIL}, {"{}", Verdict::FAIL}, {"", Verdict::INVALID_INPUT_DATA}};
  for (const auto& [body, verdict] : cases) {
    EXPECT_EQ(Await(service.ClaimGiftCode({.Token = "me", .Code = body})).Code, verdict) << body;
  }
  // Four cases make three requests, because an empty code is refused before anything is sent.
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(GiftCodeServiceTest, TheLocalServerGivesEachPlayerACodeOnce) {
  SignedServiceSettings settings = platform.GetSettings().GiftCode;
  // Takes the settings by reference and builds a new service for each claim, so the changes to the
  // key below take effect.
  const auto claim = [&](std::string player, std::string code) {
    return Await(GiftCodeService(settings, 1).ClaimGiftCode({.Token = std::move(player), .Code = std::move(code)}))
        .Code;
  };
  // Checking a code does not use it up, and the same player can still claim it on the next line.
  EXPECT_EQ(Await(GiftCodeService(settings, 1).CheckGiftCode({.Token = "a", .Code = "welcome"})).Code,
            Verdict::SUCCESS);
  EXPECT_EQ(claim("a", "welcome"), Verdict::SUCCESS);
  // Another spelling by case is the same code, so this counts as a second claim.
  EXPECT_EQ(claim("a", "Welcome"), Verdict::GIFT_CODE_IS_ALREADY_USED);
  EXPECT_EQ(claim("b", "welcome"), Verdict::SUCCESS);
  EXPECT_EQ(claim("a", "lastharvest"), Verdict::GIFT_CODE_IS_EXPIRED);
  EXPECT_EQ(claim("a", "nothing"), Verdict::GIFT_CODE_NOT_FOUND);
  settings.SecretKey = "wrong";
  EXPECT_EQ(claim("c", "welcome"), Verdict::INVALID_INBOUND_HASH);
  platform.World().SetOffline(true);
  // The key is still wrong, but without a connection the claim fails before the server can object
  // to the hash.
  EXPECT_EQ(claim("c", "welcome"), Verdict::FAIL);
}

}  // namespace

}  // namespace zv
