#pragma once

#include <string>

#include "commerce/gift_code/gift_code_service.h"
#include "core/result/result_code.h"
#include "engine/task/task.h"

namespace zv {

struct GiftCodeMessage;

/// Redeems gift codes. The developer code of the settings switches the developer tools instead, and is never sent.
class GiftCodeClaimService {
 public:
  /// SUCCESS says only that the claim has gone out. Its reward, or the toast of its refusal, follows by itself.
  static Task<ResultCode> ClaimGiftCode(std::string code);
  /// The server's answer to the claim of `code`, or what stands in for one that did not come: a refusal is shown, and
  /// an accepted code is granted. `code` is the source of what is granted, so that answers which cross are told apart.
  static void OnClaimGiftCode(int logicCode, const std::string& data, const std::string& code);
  static void AddGiftCodeReward(const GiftCodeMessage& gift, const std::string& code);
  /// The sign-in the gift-code server is told the player used.
  static AuthProvider GetDefaultAuthProvider() { return AuthProvider::ANDROID_DEVICE; }
};

}  // namespace zv
