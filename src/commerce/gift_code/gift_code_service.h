#pragma once

#include <cstdint>
#include <string>

#include "engine/task/task.h"
#include "engine/values/enum.h"
#include "platform/settings.h"
#include "platform/web/gift_code_result.h"

namespace zv {

/// Whose token a gift-code request carries.
ZV_ENUM(AuthProvider, FACEBOOK, APPLE, GOOGLE, WINDOWS_DEVICE = 10, MAC_DEVICE, LINUX_DEVICE, ANDROID_DEVICE = 20,
        IOS_DEVICE = 30, WEB = 40);

/// One request to the gift-code server.
struct GiftCodeOutbound {
  AuthProvider Provider = AuthProvider::ANDROID_DEVICE;
  std::string Token;
  std::string Code;
  /// Unix seconds on the device's own clock.
  int64_t CreateTime = 0;

  bool IsValid() const { return !Token.empty() && !Code.empty(); }
  /// What is signed: the code is sent as it is, but signed trimmed and in capitals.
  std::string GetSignature(int gameId) const;
  /// The signature, with the secret after it, as lower-case hexadecimal SHA-256.
  std::string CreateHash(std::string_view secret, int gameId) const;
};

/// The server's answer, or what stands in for one that did not come.
struct GiftCodeInbound {
  /// A `gift_code::LogicCode`.
  int Code = gift_code::LogicCode::FAIL;
  /// On success, a `GiftCodeMessage` as JSON.
  std::string Data;

  static constexpr auto Fields =
      std::tuple{Field{"code", &GiftCodeInbound::Code}, Field{"data", &GiftCodeInbound::Data}};
};

/// The client of the gift-code server, which takes signed forms over plain HTTP. Its tasks never throw, and may outlive
/// it.
class GiftCodeService {
 public:
  GiftCodeService(SignedServiceSettings server, int gameId) : _server(std::move(server)), _gameId(gameId) {}

  Task<GiftCodeInbound> ClaimGiftCode(const GiftCodeOutbound& outbound) const;
  /// Answers as a claim would, without using the code up.
  Task<GiftCodeInbound> CheckGiftCode(const GiftCodeOutbound& outbound) const;

 private:
  Task<GiftCodeInbound> MakeRequest(std::string route, const GiftCodeOutbound& outbound) const;

  SignedServiceSettings _server;
  int _gameId;
};

}  // namespace zv
