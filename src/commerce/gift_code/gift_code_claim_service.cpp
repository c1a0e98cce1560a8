/*
 * Turns a typed code into a signed claim, and the server's answer into rewards. ClaimGiftCode
 * checks the input, handles the developer code on the device, makes sure of a connection and a
 * player id, then starts the claim and returns without waiting for it. The detached HandleAnswer
 * passes the reply to OnClaimGiftCode, which shows a refusal or hands the parsed gift to
 * AddGiftCodeReward.
 */
#include "commerce/gift_code/gift_code_claim_service.h"

#include "campaign/level/campaign_service.h"
#include "campaign/resources/resource_service.h"
#include "commerce/gift_code/gift_code_message.h"
#include "commerce/gift_code/gift_code_service.h"
#include "commerce/purchases/iap_manager.h"
#include "core/log/log_helper.h"
#include "core/network/internet_checker.h"
#include "core/time/time_service.h"
#include "engine/serial/json.h"
#include "engine/values/text.h"
#include "platform/platform.h"
#include "playerdata/auth/auth_data_repository.h"
#include "playerdata/cloud/firebase_service.h"
#include "playerdata/context/player_data_context.h"
#include "playerdata/services/player_service.h"
#include "ui/debug/debug_console.h"
#include "ui/localization/localize_service.h"
#include "ui/service/ui_service.h"

namespace zv {

namespace {

constexpr float kConnectivityTimeoutSeconds = 2;

// ShowLog and the console are each flipped from their own present state, so a second entry of the
// code undoes the first. The toast reads IsCheating after ChangeCheatStatus has run.
void ToggleDeveloperMode() {
  PlayerService::ChangeCheatStatus();
  LogHelper::ShowLog = !LogHelper::ShowLog;
  if (DebugConsole* console = DebugConsole::Instance()) console->SetPopupVisible(!console->IsPopupVisible());
  UIService::ShowToast(PlayerService::IsCheating ? Localized("gift_code_cheat_active")
                                                 : Localized("gift_code_cheat_inactive"));
}

// The id may still be empty after the sign-in; GiftCodeService then refuses the request as
// INVALID_INPUT_DATA and sends nothing.
Task<std::string> GetToken() {
  if (std::string playerId = PlayerDataContext::AuthData().PlayerId(); !playerId.empty()) co_return playerId;
  // A sign-in does not touch the record, so the new id has to come from the back end.
  co_await FirebaseService::LoginGuest();
  co_return FirebaseService::GetPlayerId();
}

// Both parameters are taken by value, because this runs detached and ClaimGiftCode has returned
// before the answer comes.
Task<> HandleAnswer(Task<GiftCodeInbound> claim, std::string code) {
  const GiftCodeInbound answer = co_await claim;
  GiftCodeClaimService::OnClaimGiftCode(answer.Code, answer.Data, code);
}

}  // namespace

Task<ResultCode> GiftCodeClaimService::ClaimGiftCode(std::string code) {
  if (code.empty()) co_return ResultCode{gift_code::LogicCode::GIFT_CODE_IS_EMPTY};
  const Settings& settings = Platform::Get().GetSettings();
  // Compared before the connection check, so the developer code needs no network. Case is ignored
  // because the dialog passes every code in lower case.
  if (EqualsIgnoreCase(code, settings.DeveloperCode)) {
    ToggleDeveloperMode();
    co_return ResultCode{};
  }

  // Waits for a probe only when the last known state is offline; the second test reads the flag
  // again after it.
  if (!InternetChecker::HaveInternet) co_await InternetChecker::CheckInternet(kConnectivityTimeoutSeconds);
  if (!InternetChecker::HaveInternet) co_return ResultCode{LogicCode::NEED_CONNECT_INTERNET};

  const std::string token = co_await GetToken();
  const GiftCodeOutbound outbound{.Provider = GetDefaultAuthProvider(),
                                  .Token = token,
                                  .Code = code,
                                  .CreateTime = TimeService::DeviceTime().UnixSeconds()};
  HandleAnswer(GiftCodeService(settings.GiftCode, settings.GameId).ClaimGiftCode(outbound), code).Forget();
  co_return ResultCode{};
}

void GiftCodeClaimService::OnClaimGiftCode(int logicCode, const std::string& data, const std::string& code) {
  if (logicCode != gift_code::LogicCode::SUCCESS) return UIService::ShowLogicCodePopup(logicCode);
  try {
    // Blank data is not parsed at all; it ends in the same popup as JSON that holds no gift.
    const auto gift = IsBlank(data) ? std::nullopt : FromJson<std::optional<GiftCodeMessage>>(data);
    if (!gift) return UIService::ShowLogicCodePopup(gift_code::LogicCode::GIFT_CODE_REWARD_IS_EMPTY);
    AddGiftCodeReward(*gift, code);
  } catch (const std::exception& error) {
    LogHelper::LogException(error);
  }
}

// The three parts are independent: a gift with Level 0, two items and no pack leaves the campaign
// where it is and only adds and shows the items.
void GiftCodeClaimService::AddGiftCodeReward(const GiftCodeMessage& gift, const std::string& code) {
  if (gift.Level > 0) PlayerService::CampaignService().SetLevel(gift.Level);
  if (const std::vector<ResourceItem> rewards = ResourceService::GetRewardConverted(gift.GetRewards());
      !rewards.empty()) {
    ResourceService::AddAll(rewards, "gift_code", code, ResourceFromType::normal, "");
    UIService::ShowRewards(rewards).Forget();
  }
  if (!gift.IAPPack.empty()) IAPManager::GiftCodeIAPPack(gift.IAPPack);
}

}  // namespace zv
