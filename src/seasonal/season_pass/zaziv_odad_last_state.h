#pragma once

namespace zv {

/// The pass's progress before the last grant of tokens, from which the lobby's button animates.
struct ZazivOdadLastState {
  int token = 0;
  int earnToken = 0;
  /// 0 at the last level.
  int requiredToken = 0;
  int rewardCanClaim = 0;
  float progressFill = 0;
};

}  // namespace zv
