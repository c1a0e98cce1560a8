#pragma once

namespace zv {

/// Keeps the player's coins.
class MoneyService {
 public:
  // TODO(campaign): the service itself.
  static void Initialize() {}
};

}  // namespace zv
