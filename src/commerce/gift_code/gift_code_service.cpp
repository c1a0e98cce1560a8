/*
 * Sends signed gift-code forms and reduces whatever comes back to a GiftCodeInbound. Claim and
 * check differ only in their route; both go through MakeRequest, which validates, signs and builds
 * the whole request before Exchange starts the web call. A lost connection, an unreadable body and
 * a refusal all come back as a code without data, so Data matters only on SUCCESS.
 */
#include "commerce/gift_code/gift_code_service.h"

#include "engine/base/log.h"
#include "engine/serial/json.h"
#include "engine/values/text.h"
#include "platform/platform.h"
#include "platform/web/web_client.h"
#include "playerdata/toolkit/hash_service.h"

namespace zv {

namespace {

/// Field names of the gift-code exchange.
struct BasicTag {
  static constexpr std::string_view INBOUND_HASH_TAG = "hash";
  // Goes out as a header, unlike the other names here, and is no part of the signature.
  static constexpr std::string_view API_VERSION = "api_version";
  static constexpr std::string_view AUTH_PROVIDER_TAG = "auth_provider";
  static constexpr std::string_view AUTH_TOKEN_TAG = "auth_token";
  static constexpr std::string_view GIFT_CODE_TAG = "code";
  static constexpr std::string_view GAME_ID_TAG = "game_id";
  static constexpr std::string_view CREATE_TIME_TAG = "create_time";
};

// Kept without the leading slash, which the callers of MakeRequest add: "/giftcode/claim".
struct Route {
  static constexpr std::string_view CHECK_ROUTE = "giftcode/check";
  static constexpr std::string_view CLAIM_ROUTE = "giftcode/claim";
};

// A coroutine only so that a refusal on the device has the same type as a real exchange.
Task<GiftCodeInbound> Refuse(int code) { co_return GiftCodeInbound{.Code = code}; }

Task<GiftCodeInbound> Exchange(WebRequest request) {
  try {
    // The body carries the verdict, whatever the HTTP status.
    const WebResponse response = co_await Platform::Get().Web().Send(std::move(request));
    // Status 0 means no HTTP answer, so the default GiftCodeInbound with its FAIL code stands in.
    if (response.status == 0) co_return GiftCodeInbound{};
    const auto answer = FromJson<GiftCodeInbound>(response.body);
    // Data sent along with a refusal is dropped here.
    co_return answer.Code == gift_code::LogicCode::SUCCESS ? answer : GiftCodeInbound{.Code = answer.Code};
  } catch (const std::exception& error) {
    Log::Error(error.what());
    co_return GiftCodeInbound{};
  }
}

}  // namespace

// The parts are joined without separators, in this fixed order. Provider 20, token "abc", code "
// gift1 ", game 7 and time 1000 give "20abcGIFT171000".
std::string GiftCodeOutbound::GetSignature(int gameId) const {
  return fmt::format("{}{}{}{}{}", static_cast<int>(Provider), Token, ToUpper(Trim(Code)), gameId, CreateTime);
}

std::string GiftCodeOutbound::CreateHash(std::string_view secret, int gameId) const {
  return HashService::Hash(GetSignature(gameId) + std::string(secret));
}

Task<GiftCodeInbound> GiftCodeService::ClaimGiftCode(const GiftCodeOutbound& outbound) const {
  return MakeRequest(fmt::format("/{}", Route::CLAIM_ROUTE), outbound);
}

Task<GiftCodeInbound> GiftCodeService::CheckGiftCode(const GiftCodeOutbound& outbound) const {
  return MakeRequest(fmt::format("/{}", Route::CHECK_ROUTE), outbound);
}

// Not a coroutine itself: everything needed from `outbound` and the members is copied into the
// request before this returns. The task therefore holds no reference to either, which matters
// because the claim service calls it on a temporary.
Task<GiftCodeInbound> GiftCodeService::MakeRequest(std::string route, const GiftCodeOutbound& outbound) const {
  if (!outbound.IsValid()) return Refuse(gift_code::LogicCode::INVALID_INPUT_DATA);
  // Every signed value except the secret also travels in the form, and must be the same value that
  // CreateHash used.
  const WebFields form{{std::string(BasicTag::AUTH_PROVIDER_TAG), std::to_string(static_cast<int>(outbound.Provider))},
                       {std::string(BasicTag::AUTH_TOKEN_TAG), outbound.Token},
                       {std::string(BasicTag::GIFT_CODE_TAG), outbound.Code},
                       {std::string(BasicTag::GAME_ID_TAG), std::to_string(_gameId)},
                       {std::string(BasicTag::CREATE_TIME_TAG), std::to_string(outbound.CreateTime)},
                       {std::string(BasicTag::INBOUND_HASH_TAG), outbound.CreateHash(_server.SecretKey, _gameId)}};
  return Exchange({.service = OutsideService::GiftCode,
                   .method = HttpMethod::Post,
                   .address = WebAddress("http", _server.Host, _server.Port),
                   .path = std::move(route),
                   .headers = {{std::string(BasicTag::API_VERSION), std::to_string(_server.ApiVersion)},
                               {"Content-Type", "application/x-www-form-urlencoded"},
                               {"Connection", "close"}},
                   .body = EncodeForm(form)});
}

}  // namespace zv
