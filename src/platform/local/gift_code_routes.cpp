/*
 * Answers the check and claim requests for gift codes from the document store. A route decodes the
 * form, lets Verify judge version, game, token and hash, and then runs Redeem in one transaction.
 * The two routes differ only in whether a successful Redeem records the claim.
 */
#include "platform/local/gift_code_routes.h"

#include "engine/crypto/crypto.h"
#include "engine/serial/json.h"
#include "engine/values/text.h"
#include "platform/local/local_backend.h"
#include "platform/settings.h"
#include "platform/web/gift_code_result.h"

namespace zv {

namespace {

constexpr char kCodes[] = "gift_codes";
constexpr char kClaims[] = "gift_code_claims";

// Refusals also travel with the HTTP status OK, so the caller has to read "code" in the body.
WebResponse Reply(int code, Value data = {}) {
  return {.status = kHttpOk, .body = WriteJson(Value::Object({{"code", code}, {"data", std::move(data)}}))};
}

std::string CodeOf(const WebFields& form) { return ToUpper(Trim(form.ValueOr("code"))); }

int Verify(const WebRequest& request, const WebFields& form, const Settings& settings) {
  if (request.Header("api_version") != std::to_string(settings.GiftCode.ApiVersion)) {
    return gift_code::LogicCode::INVALID_API_VERSION;
  }
  if (ParseInt(form.ValueOr("game_id")) != settings.GameId) return gift_code::LogicCode::GAME_NOT_FOUND;
  if (form.ValueOr("auth_token").empty()) return gift_code::LogicCode::AUTH_TOKEN_INVALID;

  // The order of the parts matters to the hash. The code enters trimmed and in capitals, so " abc1
  // " must be hashed as "ABC1".
  const std::string signedText = form.ValueOr("auth_provider") + form.ValueOr("auth_token") + CodeOf(form) +
                                 form.ValueOr("game_id") + form.ValueOr("create_time") + settings.GiftCode.SecretKey;
  const bool isSigned = form.ValueOr("hash") == ToHex(Digest(DigestKind::Sha256, AsBytes(signedText)));
  return isSigned ? gift_code::LogicCode::SUCCESS : gift_code::LogicCode::INVALID_INBOUND_HASH;
}

WebResponse Redeem(DocumentStore& store, const WebFields& form, bool claim) {
  const std::optional<Value> gift = store.Get(kCodes, CodeOf(form));
  if (!gift) return Reply(gift_code::LogicCode::GIFT_CODE_NOT_FOUND);
  // The bound is inclusive: a code is refused from the very moment of its date on. Without a date
  // it does not expire.
  if (const Value* expires = gift->Find("expires"); expires && expires->AsDateTime() <= LocalBackend::Now()) {
    return Reply(gift_code::LogicCode::GIFT_CODE_IS_EXPIRED);
  }

  const std::string claimId = CodeOf(form) + "/" + form.ValueOr("auth_token");
  if (store.Get(kClaims, claimId)) return Reply(gift_code::LogicCode::GIFT_CODE_IS_ALREADY_USED);
  if (claim) store.Put(kClaims, claimId, LocalBackend::Now());
  // The reward goes out as JSON text inside the JSON reply, so the reader parses it a second time.
  return Reply(gift_code::LogicCode::SUCCESS, WriteJson((*gift)["reward"]));
}

LocalBackend::Route RouteFor(DocumentStore& store, const Settings& settings, bool claim) {
  return [&store, &settings, claim](const WebRequest& request) {
    const WebFields form = DecodeForm(request.body);
    // Any non-zero code counts as a refusal, which relies on SUCCESS being zero.
    if (const int refusal = Verify(request, form, settings)) return Reply(refusal);
    WebResponse response;
    // Looking for a claim and storing one must be a single step, or two processes could both grant
    // the same code.
    store.Atomically([&] { response = Redeem(store, form, claim); });
    return response;
  };
}

}  // namespace

void AddGiftCodeRoutes(LocalBackend& backend, const Settings& settings) {
  backend.AddRoute(OutsideService::GiftCode, "/giftcode/check", RouteFor(backend.Documents(), settings, false));
  backend.AddRoute(OutsideService::GiftCode, "/giftcode/claim", RouteFor(backend.Documents(), settings, true));
}

}  // namespace zv
