#pragma once

#include <string>

namespace zv {

class FirebaseAppleUtils {
 public:
  /// 32 unpredictable characters, which tie an identity token to the one sign-in that asked for it.
  static std::string GenerateRawNonce();
};

}  // namespace zv
