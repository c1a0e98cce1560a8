#pragma once

#include <string>

#include "core/result/result_code.h"
#include "engine/task/task.h"
#include "playerdata/gift_code/gift_code_service.h"

namespace zv {

/// Redeems gift codes. The developer code of the settings switches the developer tools instead, and is never sent.
class GiftCodeClaimService {
 public:
  /// SUCCESS says only that the claim has gone out. Its reward, or the toast of its refusal, follows by itself.
  static Task<ResultCode> ClaimGiftCode(std::string code);
  /// The sign-in the gift-code server is told the player used.
  static AuthProvider GetDefaultAuthProvider() { return AuthProvider::ANDROID_DEVICE; }
};

}  // namespace zv
