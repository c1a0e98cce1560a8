/*
 * Asks the gift-code server to check or to claim a code. The two public calls differ only in their
 * route: MakeRequest validates the input, builds the signed form and hands the request to
 * Exchange, which turns the answer into a GiftCodeInbound. Invalid input, a missing response and
 * an unreadable answer also come back as such a value and not as an exception, so callers have to
 * look at its Code.
 */
#include "playerdata/gift_code/gift_code_service.h"

#include "engine/base/log.h"
#include "engine/serial/json.h"
#include "engine/values/text.h"
#include "platform/platform.h"
#include "platform/web/web_client.h"
#include "playerdata/toolkit/hash_service.h"

namespace zv {

namespace {

// Wraps a refusal in a task, so that MakeRequest can return it in place of an exchange.
Task<GiftCodeInbound> Refuse(int code) { co_return GiftCodeInbound{.Code = code}; }

// Takes the request by value because MakeRequest returns without waiting; the request has to live
// on in this coroutine.
Task<GiftCodeInbound> Exchange(WebRequest request) {
  try {
    // The body carries the verdict, whatever the HTTP status.
    const WebResponse response = co_await Platform::Get().Web().Send(std::move(request));
    // Status 0 means that no HTTP response came, so there is no body to parse.
    if (response.status == 0) co_return GiftCodeInbound{};
    const auto answer = FromJson<GiftCodeInbound>(response.body);
    // On a refusal only the code is kept, so the other fields of the answer reach the caller only
    // with SUCCESS.
    co_return answer.Code == gift_code::LogicCode::SUCCESS ? answer : GiftCodeInbound{.Code = answer.Code};
  } catch (const std::exception& error) {
    Log::Error(error.what());
    co_return GiftCodeInbound{};
  }
}

}  // namespace

std::string GiftCodeOutbound::CreateHash(std::string_view secret, int gameId) const {
  // The parts are joined without separators, so their order matters. The code is normalised first:
  // " ab1 " with game id 7 contributes AB17.
  return HashService::Hash(
      fmt::format("{}{}{}{}{}{}", static_cast<int>(Provider), Token, ToUpper(Trim(Code)), gameId, CreateTime, secret));
}

Task<GiftCodeInbound> GiftCodeService::ClaimGiftCode(const GiftCodeOutbound& outbound) const {
  return MakeRequest("/giftcode/claim", outbound);
}

Task<GiftCodeInbound> GiftCodeService::CheckGiftCode(const GiftCodeOutbound& outbound) const {
  return MakeRequest("/giftcode/check", outbound);
}

Task<GiftCodeInbound> GiftCodeService::MakeRequest(std::string route, const GiftCodeOutbound& outbound) const {
  if (!outbound.IsValid()) return Refuse(gift_code::LogicCode::INVALID_INPUT_DATA);
  // The hash covers the same provider, token, game id and time that the form sends, so a change to
  // one of them has to be made in both places.
  const WebFields form{{"auth_provider", std::to_string(static_cast<int>(outbound.Provider))},
                       {"auth_token", outbound.Token},
                       {"code", outbound.Code},
                       {"game_id", std::to_string(_gameId)},
                       {"create_time", std::to_string(outbound.CreateTime)},
                       {"hash", outbound.CreateHash(_server.SecretKey, _gameId)}};
  return Exchange({.service = OutsideService::GiftCode,
                   .method = HttpMethod::Post,
                   .address = WebAddress("http", _server.Host, _server.Port),
                   .path = std::move(route),
                   .headers = {{"api_version", std::to_string(_server.ApiVersion)},
                               {"Content-Type", "application/x-www-form-urlencoded"},
                               {"Connection", "close"}},
                   .body = EncodeForm(form)});
}

}  // namespace zv
