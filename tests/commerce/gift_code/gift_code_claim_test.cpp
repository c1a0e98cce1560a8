/*
 * Types codes into the gift code dialog of a running game and checks what the player gets: coins,
 * a level or a toast with the reason for a refusal. The first test points the settings at a
 * loopback HTTP server, and the others use the simulated backend. Settings are written before
 * OpenModal, which boots the game.
 */
#include "campaign/money/money_service.h"
#include "commerce/gift_code/modal_gift_code.h"
#include "core/log/log_helper.h"
#include "core/network/internet_checker.h"
#include "engine/ui/text_field.h"
#include "platform/settings.h"
#include "playerdata/account_game_test.h"
#include "playerdata/auth/auth_data_repository.h"
#include "playerdata/cloud/firebase_service.h"
#include "playerdata/services/player_service.h"
#include "playerdata/toolkit/hash_service.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/record_fixture.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {

namespace {

class GiftCodeClaimTest : public AccountGameTest {
 protected:
  void OpenModal() {
    BootToLobby();
    Await(UIService::OpenModalAsync<ModalType::modal_gift_code>());
  }
  TextField& Input() { return *Shown("modal_gift_code")->GetInChildren<TextField>(); }
  void Claim(const std::string& code) {
    Input().SetValue(code);
    Drive("tap modal_gift_code/claim");
  }
  static int Coins() { return MoneyService::GetMoney(MoneyType::coin); }
  void ExpectRefusal(int logicCode) { ExpectToast(Localized(fmt::format("logic_code_{}", logicCode))); }
};

TEST_F(GiftCodeClaimTest, ARealServerGrantsACodeOrRefusesIt) {
  const LoopbackServer server([](const WebRequest& request) {
    // The server knows only "harvest", so the " HarVest " typed below must arrive trimmed and in
    // small letters. The reward in "data" is itself JSON held in a string, hence the escaped
    // quotes.
    const bool isGood = DecodeForm(request.body).at("code") == "harvest";
    return WebResponse{
        .status = kHttpOk,
        .body = isGood ? R"({"code": 0, "data": "{\"items\": [{\"type\": 0, \"number\": 777}]}"})" : R"({"code": 52})"};
  });
  SetSettings(fmt::format(R"({{"giftCode": {{"host": "127.0.0.1", "port": {}}}}})", server.Port()));
  OpenModal();
  const int coins = Coins();
  Claim("stale");
  ExpectRefusal(52);
  EXPECT_EQ(Coins(), coins);

  Claim(" HarVest ");
  Drive("until modal_show_rewards\n wait 2");
  EXPECT_TRUE(Drive("tree").contains("777"));
  // A granted code is cleared from the field. A claim refused for want of a connection keeps its
  // text, so that it can be sent again.
  EXPECT_EQ(Input().Value(), "");
  EXPECT_EQ(Coins(), coins + 777);
  const Value earned = EventParams("analytics", "earn_resource").back();
  EXPECT_EQ(earned["source"], "gift_code");
  EXPECT_EQ(earned["source_id"], "harvest");

  const auto form = DecodeForm(server.Requests().back().body);
  const Settings& settings = Platform::Get().GetSettings();
  // The signature uses the code in capitals although the form carries it in small letters. The
  // time is taken from the form because it is set at the moment of the claim.
  EXPECT_EQ(form.at("hash"),
            HashService::Hash(fmt::format("20{}HARVEST{}{}{}", FirebaseService::GetPlayerId(), settings.GameId,
                                          form.at("create_time"), settings.GiftCode.SecretKey)));
}

TEST_F(GiftCodeClaimTest, ACodeMayCarryAProductOrALevel) {
  OpenModal();
  const int coins = Coins();
  Claim("hamper");
  // The rewards have to be collected and their window gone before the next code can be entered.
  Drive("until modal_show_rewards\n wait 2\n tap modal_show_rewards/claim\n gone modal_show_rewards\n wait 1");
  EXPECT_GT(Coins(), coins);

  Claim("shortcut");
  RunUntil([] { return Level() == 30; }, 1);
}

TEST_F(GiftCodeClaimTest, WhatCannotBeGrantedIsExplained) {
  OpenModal();
  Claim("  ");
  ExpectRefusal(118);

  // This code exists but its record holds no reward, which is a different refusal from that of a
  // blank one.
  Backend().Put("gift_codes", "HOLLOW", Value::Object());
  Claim("hollow");
  ExpectRefusal(122);

  Drive("offline on");
  // The checker keeps its own flag, so it is set along with the simulated network.
  InternetChecker::HaveInternet = false;
  Claim("welcome");
  ExpectRefusal(LogicCode::NEED_CONNECT_INTERNET);
  EXPECT_EQ(Input().Value(), "welcome");
}

TEST_F(GiftCodeClaimTest, APlayerWithoutAnIdClaimsAsANewGuest) {
  OpenModal();
  FirebaseService::SignOut();
  // Signing out leaves the id in the saved record, so that is removed too. The claim then has to
  // obtain a new id before it is stored under code and player.
  RecordFixture::Edit(PlayerDataContext::AuthData()).PlayerId.reset();
  Claim("welcome");
  Drive("until modal_show_rewards");
  EXPECT_TRUE(Backend().Get("gift_code_claims", "WELCOME/" + FirebaseService::GetPlayerId()));
}

TEST_F(GiftCodeClaimTest, TheDeveloperCodeSwitchesTheToolsOnAndOff) {
  SetSettings(R"({"developerCode": "Sesame"})");
  OpenModal();
  const LogCapture log;
  Claim("Sesame");
  ExpectToast("Cheat ACTIVE");
  EXPECT_TRUE(PlayerService::IsCheating && LogHelper::ShowLog);

  // With every line written, a claim still shows neither the secret nor the developer code.
  Claim("welcome");
  Drive("until modal_show_rewards\n wait 2\n tap modal_show_rewards/claim\n gone modal_show_rewards");
  EXPECT_EQ(log.Count(Platform::Get().GetSettings().GiftCode.SecretKey), 0);
  // Searched without its first letter, so that both "Sesame" and "sesame" would be found.
  EXPECT_EQ(log.Count("esame"), 0);

  // The same code switches the tools off again, and its case does not matter.
  Claim("sesame");
  ExpectToast("Cheat NOT ACTIVE");
  EXPECT_FALSE(PlayerService::IsCheating || LogHelper::ShowLog);
}

}  // namespace

}  // namespace zv
